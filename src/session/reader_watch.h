// Notices a reader being plugged in or pulled out while a program runs, from the mount table alone.
//
// The kernel marks /proc/self/mountinfo with POLLPRI whenever a mount comes or goes. The first look,
// as the watch starts, checks each removable volume once; after that only a volume that is new
// since the last look is checked for the reader's three files (by name, time-boxed, nothing sent to
// it): the others are judged already, and a volume that goes needs no look at all.
// Nothing here touches the device link: a job on the reader goes on undisturbed.
// On Windows the same news would come from WM_DEVICECHANGE; that side is not built yet.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <QObject>
#include <QString>

class QSocketNotifier;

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

    // false when the mount table cannot be watched; the watch then stays silent.
    bool watching() const { return notifier_ != nullptr; }

signals:
    // letter is "D:"; mountPoint is the folder with control characters escaped, as the log shows names.
    void readerAppeared(const QString& letter, const QString& mountPoint);
    void readerGone(const QString& letter, const QString& mountPoint);

private slots:
    void mountsChanged();

private:
    // The removable volumes now, by mount id; only those not in known_ are looked at.
    std::map<uint64_t, WatchedVolume> look();

    int mountTable_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::map<uint64_t, WatchedVolume> known_;
};

// Whether the folder holds the reader's three files. Asked in a child process that is given up after
// the time, so that a new volume whose server hangs cannot hold up the caller.
bool holdsReaderFiles(const std::string& folder, uint32_t milliseconds);
