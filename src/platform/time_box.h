// Work that may wait for ever on a volume whose server stopped answering (a FUSE volume whose
// process was stopped, a network share) done where it cannot hold up the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class TimeBoxOutcome {
    Answered,    // the work ended in time; *answer holds what it returned
    TimedOut,    // given up after the time
    NotStarted,  // it could not be set going; nothing of it ran
};

// On Linux the work runs in a child process, which gets SIGKILL when the time is up; so it must
// leave nothing behind but its answer (state it changes stays in the child), and it runs in a
// copy of a single thread: it must not wait for a lock another thread of the caller may hold.
// A child killed in the middle of its answer gives the bytes that came through.
// On Windows the work runs in the caller, without a time box.
TimeBoxOutcome runTimeBoxed(const std::function<std::string()>& work, uint32_t milliseconds, std::string* answer);

} // namespace platform
