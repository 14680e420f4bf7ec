// The reader's files are opened by name in its folder, which someone else may be able to write
// into: a link, FIFO or device under one of those names is refused at once, never waited on,
// followed or written. Each open runs in a child process, so that one that hangs fails the case.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "drive_folder.h"
#include "platform/files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using testsupport::ChildProcess;

constexpr int kRefused = 1;
constexpr int kOpened = 0;

int tryOpen(const std::string& path, OpenMode mode)
{
    File* file = openFile(path, mode);
    if (!file)
        return kRefused;
    closeFile(file);
    return kOpened;
}

TEST_F(DriveFolder, ALinkFifoOrDeviceInPlaceOfAReaderFileIsRefusedAtOnce)
{
    const std::string outside = dir.makeDir("outside") + "/kept";
    const std::vector<uint8_t> kept(600, 0x42);
    ASSERT_TRUE(testsupport::writeAll(outside, kept));
    const std::string listener = dir.file("outside/listened");
    ASSERT_EQ(::mkfifo(listener.c_str(), 0644), 0);

    const struct {
        const char* what;
        const char* name;
        OpenMode mode;
        std::function<int(const std::string&)> plant;
    } cases[] = {
        {"a FIFO as the data window", "DUMP.ROM", OpenMode::ReadUnbuffered,
         [](const std::string& at) { return ::mkfifo(at.c_str(), 0644); }},
        {"a FIFO as the status file", "VKBRIDGE.DMP", OpenMode::ReadExisting,
         [](const std::string& at) { return ::mkfifo(at.c_str(), 0644); }},
        {"a FIFO nobody reads as the command file", "CMD.CMD", OpenMode::CreateOrTruncate,
         [](const std::string& at) { return ::mkfifo(at.c_str(), 0644); }},
        {"a link to a FIFO someone reads as the command file", "CMD.CMD", OpenMode::CreateOrTruncate,
         [&](const std::string& at) { return ::symlink(listener.c_str(), at.c_str()); }},
        {"a link to a file elsewhere as the command file", "CMD.CMD", OpenMode::CreateOrTruncate,
         [&](const std::string& at) { return ::symlink(outside.c_str(), at.c_str()); }},
        {"a link to a file elsewhere as the data window", "DUMP.ROM", OpenMode::ReadUnbuffered,
         [&](const std::string& at) { return ::symlink(outside.c_str(), at.c_str()); }},
        {"a device as the data window", "DUMP.ROM", OpenMode::ReadUnbuffered,
         [](const std::string& at) { return ::mknod(at.c_str(), S_IFCHR | 0644, makedev(1, 5)); }},
    };
    // The FIFO behind the link has a reader, so that an open for writing would not simply fail.
    const int listening = ::open(listener.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(listening, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = dir.file(c.name);
        if (c.plant(at) != 0) {
            if (errno == EPERM)
                continue;  // no device nodes may be made here
            ADD_FAILURE() << "cannot plant it: " << std::strerror(errno);
            continue;
        }
        ChildProcess program([&] { return tryOpen(std::string("E:\\") + c.name, c.mode); });
        EXPECT_EQ(program.said(), kRefused);
        ::unlink(at.c_str());
    }
    char heard = 0;
    EXPECT_LE(::read(listening, &heard, 1), 0) << "a command went into the FIFO";
    ::close(listening);
    EXPECT_EQ(testsupport::readAll(outside), kept);

    // The files themselves open as before; an ordinary path is still followed through a link.
    ASSERT_TRUE(testsupport::writeAll(dir.file("DUMP.ROM"), std::vector<uint8_t>(4096, 7)));
    ASSERT_EQ(::symlink(outside.c_str(), dir.file("to-kept").c_str()), 0);
    ChildProcess plain([&] {
        return tryOpen("E:\\DUMP.ROM", OpenMode::ReadUnbuffered) == kOpened
               && tryOpen("E:\\CMD.CMD", OpenMode::CreateOrTruncate) == kOpened
               && tryOpen(dir.file("to-kept"), OpenMode::ReadExisting) == kOpened;
    });
    EXPECT_EQ(plain.said(), 1);
}

} // namespace
