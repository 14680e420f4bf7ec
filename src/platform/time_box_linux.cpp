#include "platform/time_box.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/descriptor_write.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A child blocked in a request its server has already taken cannot die until the server answers;
// it is then left to init to reap once the caller ends, rather than waited for here.
void reap(pid_t child, std::chrono::milliseconds within)
{
    const Clock::time_point until = Clock::now() + within;
    for (;;) {
        const pid_t got = ::waitpid(child, nullptr, WNOHANG);
        if (got == child || (got < 0 && errno != EINTR) || Clock::now() >= until)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

TimeBoxOutcome runTimeBoxed(const std::function<std::string()>& work, uint32_t milliseconds, std::string* answer)
{
    answer->clear();
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return TimeBoxOutcome::NotStarted;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return TimeBoxOutcome::NotStarted;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        // A child that cannot die yet must not hold the caller's output open: whoever reads it
        // would wait for its end as long.
        const int nothing = ::open("/dev/null", O_RDWR);
        for (int fd = STDIN_FILENO; nothing >= 0 && fd <= STDERR_FILENO; ++fd)
            ::dup2(nothing, fd);
        const std::string answer = work();
        writeAllToDescriptor(pipeFds[1], answer.data(), answer.size());
        // No exit handlers, no flushing of the caller's buffered output a second time.
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd p = {pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char chunk[4096];
        const ssize_t got = ::read(pipeFds[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            ended = true;  // the child has gone, with all it had to say or without it
        else
            answer->append(chunk, static_cast<size_t>(got));
    }
    ::close(pipeFds[0]);
    if (!ended) {
        ::kill(child, SIGKILL);
        reap(child, std::chrono::milliseconds(500));
        return TimeBoxOutcome::TimedOut;
    }
    // The pipe's end was closed by the child's exit, so it is at most a moment from being reaped.
    reap(child, std::chrono::milliseconds(500));
    return TimeBoxOutcome::Answered;
}

} // namespace platform
