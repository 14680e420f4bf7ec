// "Info" on a thread of its own, so that a reader that stops answering holds up neither shell. The
// run watches its device accesses: one that has not come back within the silence limit gives the
// run up, and the thread, left waiting in the read, is never deleted while it runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include "session/identification.h"

class IdentificationRun : public QThread {
    Q_OBJECT

public:
    IdentificationRun(bool oldAdapter, ReaderChoice choice, QObject* parent = nullptr);

    // Before it starts: a key no row knows is searched for by reading (identification_search.h),
    // and a cartridge found so is learned on this object's thread before ended().
    void searchByReading(const SearchOptions& options);

    // Starts the thread and watches it from this object's thread's event loop.
    void startWatched();
    // Starts the thread and watches it from here until it ends or is given up, for a caller
    // without an event loop.
    void runWatched();
    // What it found, once ended: NoAnswer when it was given up.
    const Identification& result() const { return found_; }
    // Given up in a device access that did not come back; the thread may still be running.
    bool givenUp() const;

signals:
    // Once, on this object's thread, when the result is in or the run was given up.
    void ended();
    // The search's trials, done of planned.
    void trialProgress(int done, int of);

public slots:
    // It stops at its next device access and says Cancelled.
    void cancel();

protected:
    void run() override;

private:
    // Ends the watch when the thread is done, or gives the run up when it went silent.
    void look();
    void giveUp();

    const bool oldAdapter_;
    const ReaderChoice choice_;
    bool searching_ = false;
    SearchOptions search_;
    Identification found_;
    std::atomic<int32_t> cancel_{0};
    std::atomic<uint32_t> accesses_{0};
    std::atomic<bool> done_{false};
    // Between giving up on the watch's side and the thread's own end.
    mutable std::mutex givingUp_;
    bool givenUp_ = false;
    bool ended_ = false;
    uint32_t lastAccesses_ = 0;
    QElapsedTimer sinceAccess_;
    QTimer watch_;
};

// Tests give up on a silent reader sooner; the default is the script jobs' silence limit.
void setIdentificationSilenceLimitMs(int milliseconds);
