// cartovex-vreader run as a child process, as a user starts it, killed if a test leaves it running.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/mounted_reader.h"

namespace testsupport {

class VreaderProcess {
public:
    // Exit status of a program that was to have a mount namespace of its own and could not.
    static constexpr int kNoMountNamespace = 126;

    // Runs program with the arguments, its stdout thrown away and its stderr in errorFile. With
    // ownMounts it mounts in a mount namespace of its own (private, as unshare -m makes it): no
    // other process sees the mount, and it goes when the program does, however it ends.
    VreaderProcess(const char* program, const std::vector<std::string>& arguments, const std::string& errorFile,
                   bool ownMounts = false)
        : ownMounts_(ownMounts)
    {
        std::vector<char*> argv = {const_cast<char*>("cartovex-vreader")};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int out = ::open("/dev/null", O_WRONLY);
            const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            if (ownMounts
                && (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0))
                _exit(kNoMountNamespace);
            execv(program, argv.data());
            _exit(127);
        }
    }
    ~VreaderProcess()
    {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            reaped(0);
        }
    }
    VreaderProcess(const VreaderProcess&) = delete;
    VreaderProcess& operator=(const VreaderProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status, or -1 when it has not ended within the time (it is then killed).
    int waitForExit(std::chrono::milliseconds within = std::chrono::seconds(20))
    {
        const auto until = std::chrono::steady_clock::now() + within;
        while (!reaped(WNOHANG)) {
            if (std::chrono::steady_clock::now() > until) {
                kill(pid_, SIGKILL);
                reaped(0);
                return status_ = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status_;
    }
    // false when the program ended (waitForExit then gives its status) or did not mount in time.
    bool waitForMount(const std::string& folder)
    {
        for (int i = 0; i < 200; ++i) {
            if (mountedAt(folder, mountTable()))
                return true;
            if (reaped(WNOHANG))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The mount table of the program's mount namespace.
    std::string mountTable() const
    {
        return ownMounts_ ? "/proc/" + std::to_string(pid_) + "/mountinfo" : "/proc/self/mountinfo";
    }

private:
    bool reaped(int options)
    {
        if (exited_)
            return true;
        int status = 0;
        if (waitpid(pid_, &status, options) != pid_)
            return false;
        exited_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    bool ownMounts_ = false;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = -1;
};

// A lazy unmount from outside the program, as a user (or a test cleaning up) does it.
inline void detachFolder(const std::string& folder)
{
    if (geteuid() == 0)
        ASSERT_EQ(umount2(folder.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    else
        ASSERT_EQ(std::system(("fusermount3 -u -z '" + folder + "'").c_str()), 0);
}

} // namespace testsupport
