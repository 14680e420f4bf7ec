// The lock that makes re-reading, merging and writing the learned rows one step across programs:
// two dumps learning at once, or two imports, each keep the other's rows.
#pragma once

#include <cstdint>

#include <QString>

class LearnedLock {
public:
    LearnedLock() = default;
    ~LearnedLock();
    LearnedLock(const LearnedLock&) = delete;
    LearnedLock& operator=(const LearnedLock&) = delete;

    // Takes the lock file in folder, waiting a bounded time for another program to finish. false
    // with *reason when the lock could not be had.
    bool acquire(const QString& folder, QString* reason);

private:
    // The open lock file (a descriptor on Linux, a handle on Windows), or -1.
    intptr_t handle_ = -1;
};

// Tests shorten the wait; 0 restores the standard one.
void setLearnedLockWaitForTesting(int milliseconds);
