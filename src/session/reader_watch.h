// Notices a reader being plugged in or pulled out while a program runs, from the system's news of
// volumes alone.
//
// On Linux the news is the mount table: the kernel marks /proc/self/mountinfo with POLLPRI whenever
// a mount comes or goes. On Windows it is WM_DEVICECHANGE, which names the letters of the volumes
// that came or went. The first look, as the watch starts, checks each removable volume once; after
// that only a volume that is new since the last look is checked for the reader's three files (by
// name, time-boxed on Linux, nothing sent to it): the others are judged already, and a volume that
// goes needs no look at all.
// Nothing here touches the device link: a job on the reader goes on undisturbed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <QObject>
#include <QString>

// A removable volume as the watch knows it.
struct WatchedVolume {
    char letter = 0;
    std::string mountPoint;
    bool reader = false;
};

class ReaderWatch : public QObject {
    Q_OBJECT

public:
    // Takes its first look at once: the volumes mounted now are known from then on, and say nothing.
    explicit ReaderWatch(QObject* parent = nullptr);
    ~ReaderWatch() override;

    // false when no news of volumes can come; the watch then stays silent.
    bool watching() const;

signals:
    // letter is "D:"; mountPoint is the folder with control characters escaped, as the log shows names.
    void readerAppeared(const QString& letter, const QString& mountPoint);
    void readerGone(const QString& letter, const QString& mountPoint);

private:
    // Where the news comes from; it keeps known_ up to date through changeTo.
    class Source;

    // Says which readers went and which came between known_ and now (keyed by the mount's id on
    // Linux, by the letter on Windows), and keeps now.
    void changeTo(std::map<uint64_t, WatchedVolume> now);

    std::map<uint64_t, WatchedVolume> known_;
    std::unique_ptr<Source> source_;
};

// Whether the folder holds the reader's three files. On Linux asked in a child process that is
// given up after the time, so that a new volume whose server hangs cannot hold up the caller.
bool holdsReaderFiles(const std::string& folder, uint32_t milliseconds);
