// Another program on this machine, as far as a lock or a hanging open can tell: a child made by
// fork that runs one step, says what it got, and then stays (holding whatever it took) until it
// is ended. A step that hangs says nothing, and the test goes on.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace testsupport {

class ChildProcess {
public:
    // body's result is said as one byte.
    explicit ChildProcess(const std::function<int()>& body)
    {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeFds[0]);
            const char said = static_cast<char>(body());
            if (::write(pipeFds[1], &said, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(pipeFds[1]);
        said_ = pipeFds[0];
        if (pid_ < 0)
            end();
    }
    ~ChildProcess()
    {
        end();
        if (said_ >= 0)
            ::close(said_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // What the step gave; nothing when the child has not said it within the time.
    std::optional<int> said(int timeoutMs = 5000)
    {
        if (answer_)
            return answer_;
        pollfd wait{said_, POLLIN, 0};
        char value = 0;
        if (said_ >= 0 && ::poll(&wait, 1, timeoutMs) == 1 && ::read(said_, &value, 1) == 1)
            answer_ = static_cast<unsigned char>(value);
        return answer_;
    }

    // Ends the child, however far it got, and everything it held with it.
    void end()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int said_ = -1;
    std::optional<int> answer_;
};

} // namespace testsupport
