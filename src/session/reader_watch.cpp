#include "session/reader_watch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>

#include "device/transport.h"
#include "jobs/printable_path.h"
#include "platform/time_box.h"
#include "platform/volumes.h"

namespace {

// A new volume that takes longer than this over three names is not taken for a reader.
constexpr uint32_t kLookMilliseconds = 2000;

} // namespace

bool holdsReaderFiles(const std::string& folder, uint32_t milliseconds)
{
    const auto work = [&folder] {
        for (const char* name : {device::kCommandFile, device::kStatusFile, device::kDataWindow}) {
            struct stat st;
            if (::lstat((folder + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                return std::string("0");
        }
        return std::string("1");
    };
    std::string answer;
    return platform::runTimeBoxed(work, milliseconds, &answer) == platform::TimeBoxOutcome::Answered
           && answer == "1";
}

ReaderWatch::ReaderWatch(QObject* parent) : QObject(parent)
{
    known_ = look();
    mountTable_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (mountTable_ < 0)
        return;
    // POLLPRI is what Qt waits for on an exception notifier.
    notifier_ = new QSocketNotifier(mountTable_, QSocketNotifier::Exception, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ReaderWatch::mountsChanged);
}

ReaderWatch::~ReaderWatch()
{
    delete notifier_;
    if (mountTable_ >= 0)
        ::close(mountTable_);
}

std::map<uint64_t, WatchedVolume> ReaderWatch::look()
{
    std::map<uint64_t, WatchedVolume> now;
    for (const platform::Drive& drive : platform::systemDrives()) {
        const auto before = known_.find(drive.mountId);
        if (before != known_.end() && before->second.mountPoint == drive.rootFolder) {
            now[drive.mountId] = before->second;
            continue;
        }
        WatchedVolume volume;
        volume.letter = drive.letter;
        volume.mountPoint = drive.rootFolder;
        volume.reader = holdsReaderFiles(drive.rootFolder, kLookMilliseconds);
        now[drive.mountId] = volume;
    }
    return now;
}

void ReaderWatch::mountsChanged()
{
    std::map<uint64_t, WatchedVolume> now = look();
    const auto letterText = [](char letter) { return QString(QLatin1Char(letter)) + QLatin1Char(':'); };
    for (const auto& [id, volume] : known_) {
        if (volume.reader && now.count(id) == 0)
            emit readerGone(letterText(volume.letter), printablePath(QFile::decodeName(volume.mountPoint.c_str())));
    }
    for (const auto& [id, volume] : now) {
        if (volume.reader && known_.count(id) == 0)
            emit readerAppeared(letterText(volume.letter), printablePath(QFile::decodeName(volume.mountPoint.c_str())));
    }
    known_ = std::move(now);
}
