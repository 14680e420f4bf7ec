#include "session/reader_watch.h"

#include <QFile>

#include "jobs/printable_path.h"

void ReaderWatch::changeTo(std::map<uint64_t, WatchedVolume> now)
{
    const auto letterText = [](char letter) { return QString(QLatin1Char(letter)) + QLatin1Char(':'); };
    const auto folderText = [](const WatchedVolume& volume) {
        return printablePath(QFile::decodeName(volume.mountPoint.c_str()));
    };
    for (const auto& [id, volume] : known_) {
        if (volume.reader && now.count(id) == 0)
            emit readerGone(letterText(volume.letter), folderText(volume));
    }
    for (const auto& [id, volume] : now) {
        if (volume.reader && known_.count(id) == 0)
            emit readerAppeared(letterText(volume.letter), folderText(volume));
    }
    known_ = std::move(now);
}
