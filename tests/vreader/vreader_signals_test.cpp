// cartovex-vreader ends on a stop signal also while another mount namespace holds a copy of its
// mount, and it mounts on an empty folder only.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "support/mounted_reader.h"
#include "support/temp_dir.h"
#include "support/vreader_process.h"

namespace {

using namespace std::chrono_literals;

std::string fileText(const std::string& path)
{
    const auto bytes = testsupport::readAll(path);
    return std::string(bytes.begin(), bytes.end());
}

// A sleeping process in a mount namespace of its own, holding a copy of every mount there is when
// it starts, as a service with a private /tmp, a container or `unshare -m` does.
class NamespaceHolder {
public:
    ~NamespaceHolder()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // false with the reason when this machine makes no mount namespaces for us.
    bool start(std::string* reason)
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) {
            *reason = std::strerror(errno);
            return false;
        }
        pid_ = fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            // Private, as unshare -m makes them: an unmount outside does not reach the copies.
            int failed = 0;
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                failed = errno;
            if (::write(ready[1], &failed, sizeof failed) != sizeof failed)
                _exit(1);
            for (;;)
                pause();
        }
        ::close(ready[1]);
        int failed = -1;
        const bool told = ::read(ready[0], &failed, sizeof failed) == sizeof failed;
        ::close(ready[0]);
        if (!told || failed != 0) {
            *reason = std::string("no mount namespace: ") + (told ? std::strerror(failed) : "the child died");
            return false;
        }
        return true;
    }
    bool holds(const std::string& folder) const
    {
        return testsupport::mountedAt(folder, "/proc/" + std::to_string(pid_) + "/mountinfo");
    }
    // The path as processes in the holder's namespace reach it.
    std::string seen(const std::string& path) const { return "/proc/" + std::to_string(pid_) + "/root" + path; }

private:
    pid_t pid_ = -1;
};

class VreaderSignals : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        if (!vreader::fuseUsable(&reason))
            GTEST_SKIP() << "FUSE is not usable here: " << reason;
        mountPoint = dir.makeDir("mnt");
        image = dir.file("game.nes");
        const auto battery = testsupport::inesImage(testsupport::patternBytes(32768, 3),
                                                    testsupport::patternBytes(8192, 4), 0x02);
        ASSERT_TRUE(testsupport::writeAll(image, battery));
    }
    // A failed test may have killed the program with the folder still mounted.
    void TearDown() override
    {
        if (!mountPoint.empty() && testsupport::mountedAt(mountPoint))
            testsupport::detachFolder(mountPoint);
    }

    testsupport::TempDir dir;
    std::string mountPoint;
    std::string image;
};

// Unmounting in its own namespace leaves the FUSE connection up while a copy of the mount lives
// elsewhere; the program must not wait on it.
TEST_F(VreaderSignals, EndsOnAStopSignalWhileAnotherNamespaceHoldsACopyOfTheMount)
{
    const std::string output = dir.makeDir("out");
    const auto save = testsupport::patternBytes(8192, 5);
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.sav"), save));
    for (const int stop : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(stop));
        ::unlink((output + "/save.sav").c_str());
        testsupport::VreaderProcess program(
            CARTOVEX_VREADER_PROGRAM, {mountPoint, "--image", image, "--sav", dir.file("game.sav"), "--output", output},
            dir.file("stderr.txt"));
        ASSERT_TRUE(program.waitForMount(mountPoint)) << fileText(dir.file("stderr.txt"));
        NamespaceHolder holder;
        std::string reason;
        if (!holder.start(&reason))
            GTEST_SKIP() << reason;
        ASSERT_TRUE(holder.holds(mountPoint));

        kill(program.pid(), stop);
        EXPECT_EQ(program.waitForExit(10s), 0) << fileText(dir.file("stderr.txt"));
        EXPECT_FALSE(testsupport::mountedAt(mountPoint));
        EXPECT_EQ(testsupport::readAll(output + "/save.sav"), save);
        // The copy is dead rather than waiting for a server that has gone.
        struct stat st {};
        const int result = ::stat(holder.seen(mountPoint).c_str(), &st);
        const int error = errno;
        EXPECT_TRUE(result != 0 && error == ENOTCONN) << std::strerror(error);
    }
}

TEST_F(VreaderSignals, RefusesAMountPointThatIsAFileOrAFolderWithSomethingInIt)
{
    const std::string plainFile = dir.file("plain.txt");
    ASSERT_TRUE(testsupport::writeAll(plainFile, {1, 2, 3}));
    const std::string full = dir.makeDir("full");
    ASSERT_TRUE(testsupport::writeAll(full + "/.hidden", {4, 5}));
    const struct {
        const char* what;
        std::string mountPoint;
        std::string keeps;  // a file that must still be there afterwards
        const char* says;
    } cases[] = {
        {"a plain file", plainFile, plainFile, "it is not a folder"},
        {"a folder holding a hidden file", full, full + "/.hidden", "the folder is not empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::VreaderProcess program(CARTOVEX_VREADER_PROGRAM, {c.mountPoint, "--image", image},
                                            dir.file("stderr.txt"));
        EXPECT_EQ(program.waitForExit(), 1);
        const std::string said = fileText(dir.file("stderr.txt"));
        EXPECT_NE(said.find("cannot mount on " + c.mountPoint + ": " + c.says), std::string::npos) << said;
        EXPECT_FALSE(testsupport::mountedAt(c.mountPoint));
        if (testsupport::mountedAt(c.mountPoint))
            testsupport::detachFolder(c.mountPoint);
        EXPECT_FALSE(testsupport::readAll(c.keeps).empty());
    }
}

} // namespace
