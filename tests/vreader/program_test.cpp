// cartovex-vreader as a program: what it refuses at start, and what does not end it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "support/temp_dir.h"
#include "support/mounted_reader.h"
#include "support/vreader_process.h"

namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> nromImageWithBattery(uint32_t seed)
{
    std::vector<uint8_t> image = {'N', 'E', 'S', 0x1A, 2, 1, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto prg = testsupport::patternBytes(32768, seed);
    const auto chr = testsupport::patternBytes(8192, seed + 1);
    image.insert(image.end(), prg.begin(), prg.end());
    image.insert(image.end(), chr.begin(), chr.end());
    return image;
}

class Program : public testsupport::VreaderProcess {
public:
    Program(const std::vector<std::string>& arguments, const std::string& errorFile)
        : VreaderProcess(CARTOVEX_VREADER_PROGRAM, arguments, errorFile)
    {
    }
};

void detach(const std::string& folder)
{
    testsupport::detachFolder(folder);
}

std::string fileText(const std::string& path)
{
    const auto bytes = testsupport::readAll(path);
    return std::string(bytes.begin(), bytes.end());
}

class VreaderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        if (!vreader::fuseUsable(&reason))
            GTEST_SKIP() << "FUSE is not usable here: " << reason;
        mountPoint = dir.makeDir("mnt");
        image = dir.file("game.nes");
        ASSERT_TRUE(testsupport::writeAll(image, nromImageWithBattery(3)));
    }
    // A failed test may have killed the program with the folder still mounted.
    void TearDown() override
    {
        if (!mountPoint.empty() && testsupport::mountedAt(mountPoint))
            detach(mountPoint);
    }

    testsupport::TempDir dir;
    std::string mountPoint;
    std::string image;
};

TEST_F(VreaderProgram, RefusesAtStartAnInputThatIsNoFileAndAnOutputFolderItCannotWrite)
{
    const std::string folder = dir.makeDir("a-folder");
    const std::string fifo = dir.file("a-fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string plainFile = dir.file("plain.txt");
    ASSERT_TRUE(testsupport::writeAll(plainFile, {1, 2, 3}));
    const std::string outputWithSaveFolder = dir.makeDir("out-with-folder");
    dir.makeDir("out-with-folder/save.sav");
    const std::string readOnly = dir.makeDir("read-only");
    ASSERT_EQ(chmod(readOnly.c_str(), 0555), 0);
    std::vector<uint8_t> huge(2 << 20, 0);
    ASSERT_TRUE(testsupport::writeAll(dir.file("huge.sav"), huge));

    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* says;
    };
    std::vector<Case> cases = {
        {"a folder as image", {"--image", folder}, "is a folder, not a file"},
        {"a FIFO as image", {"--image", fifo}, "is a FIFO, not a file"},
        {"a folder as save", {"--image", image, "--sav", folder}, "is a folder, not a file"},
        {"a device as save", {"--image", image, "--sav", "/dev/zero"}, "is a device, not a file"},
        {"a save larger than any", {"--image", image, "--sav", dir.file("huge.sav")}, "more than the"},
        {"a missing output folder", {"--image", image, "--output", dir.file("missing")}, "No such file"},
        {"a file as output folder", {"--image", image, "--output", plainFile}, "not a folder"},
        {"an output folder nobody can write", {"--image", image, "--output", "/proc"}, "cannot write into /proc"},
        {"save.sav a folder in the output", {"--image", image, "--output", outputWithSaveFolder},
         "save.sav at unmount: it is a folder"},
    };
    if (geteuid() != 0)  // root writes into a folder whatever its mode
        cases.push_back({"a read-only output folder", {"--image", image, "--output", readOnly}, "cannot write into"});

    for (const Case& c : cases) {
        std::vector<std::string> arguments = {mountPoint};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        Program program(arguments, dir.file("stderr.txt"));
        EXPECT_EQ(program.waitForExit(), 1) << c.what;
        EXPECT_NE(fileText(dir.file("stderr.txt")).find(c.says), std::string::npos)
            << c.what << ": " << fileText(dir.file("stderr.txt"));
        EXPECT_FALSE(testsupport::mountedAt(mountPoint)) << c.what;
    }
    chmod(readOnly.c_str(), 0755);
}

// While the reader is stopped a reading client is interrupted (the kernel passes that on as an
// interrupt request), and the reader gets the hang-up and continue signals that the kernel sends to
// a stopped process whose process group was orphaned. None of it may unmount the reader.
TEST_F(VreaderProgram, StaysMountedThroughStopContinueHangUpAndInterruptedReads)
{
    const std::string output = dir.makeDir("out");
    const auto save = testsupport::patternBytes(8192, 5);
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.sav"), save));
    Program program({mountPoint, "--image", image, "--sav", dir.file("game.sav"), "--output", output},
                    dir.file("stderr.txt"));
    ASSERT_TRUE(program.waitForMount(mountPoint)) << fileText(dir.file("stderr.txt"));

    const int fd = ::open((mountPoint + "/DUMP.ROM").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::atomic<bool> done{false};
    std::atomic<int> goodReads{0};
    std::atomic<int> badReads{0};
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};  // no SA_RESTART: the read is interrupted
    sigaction(SIGUSR1, &interrupt, nullptr);
    std::thread client([&] {
        std::vector<uint8_t> ram(8192);
        while (!done) {
            const ssize_t got = ::pread(fd, ram.data(), ram.size(), 0x6000);
            if (got < 0 && errno == EINTR)
                continue;
            if (got == 8192 && ram == save)
                ++goodReads;
            else
                ++badReads;
        }
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(kill(program.pid(), SIGSTOP), 0);
    std::this_thread::sleep_for(500ms);
    for (int i = 0; i < 5; ++i) {
        pthread_kill(client.native_handle(), SIGUSR1);
        std::this_thread::sleep_for(100ms);
    }
    const int readsWhileStopped = goodReads;
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(goodReads, readsWhileStopped) << "the client was not waiting for the stopped reader";
    kill(program.pid(), SIGHUP);
    kill(program.pid(), SIGCONT);
    std::this_thread::sleep_for(1s);
    const int readsAfter = goodReads;
    std::this_thread::sleep_for(300ms);
    EXPECT_GT(goodReads, readsAfter) << "the reader does not answer after it was continued";
    EXPECT_TRUE(testsupport::mountedAt(mountPoint));
    done = true;
    client.join();
    ::close(fd);
    EXPECT_EQ(badReads, 0);
    signal(SIGUSR1, SIG_DFL);

    kill(program.pid(), SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0) << fileText(dir.file("stderr.txt"));
    EXPECT_FALSE(testsupport::mountedAt(mountPoint));
    EXPECT_EQ(testsupport::readAll(output + "/save.sav"), save);
}

TEST_F(VreaderProgram, EndsWhenTheFolderIsUnmountedFromOutside)
{
    Program program({mountPoint, "--image", image}, dir.file("stderr.txt"));
    ASSERT_TRUE(program.waitForMount(mountPoint)) << fileText(dir.file("stderr.txt"));
    detach(mountPoint);
    EXPECT_EQ(program.waitForExit(), 0) << fileText(dir.file("stderr.txt"));
}

// An aborted connection (by hand, or by a FUSE request timeout) ends the reader, and it leaves no
// dead folder mounted behind.
TEST_F(VreaderProgram, DetachesTheFolderWhenTheKernelAbortsTheConnection)
{
    Program program({mountPoint, "--image", image}, dir.file("stderr.txt"));
    ASSERT_TRUE(program.waitForMount(mountPoint)) << fileText(dir.file("stderr.txt"));
    struct stat st {};
    ASSERT_EQ(::stat(mountPoint.c_str(), &st), 0);
    const std::string abort = "/sys/fs/fuse/connections/" + std::to_string(minor(st.st_dev)) + "/abort";
    if (::access(abort.c_str(), W_OK) != 0) {
        kill(program.pid(), SIGTERM);
        program.waitForExit();
        GTEST_SKIP() << "no " << abort << " (the fusectl file system is not mounted here)";
    }
    ASSERT_TRUE(testsupport::writeAll(abort, {'1'}));
    EXPECT_EQ(program.waitForExit(), 1);
    EXPECT_NE(fileText(dir.file("stderr.txt")).find("aborted the FUSE connection"), std::string::npos)
        << fileText(dir.file("stderr.txt"));
    EXPECT_FALSE(testsupport::mountedAt(mountPoint));
}

} // namespace
