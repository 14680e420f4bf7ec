// Opening, reading and writing files: drive paths, unbuffered reads, in-place "create or truncate".
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/volumes.h"
#include "drive_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using testsupport::TempDir;

// The open flags of the descriptor this process holds on path, read from /proc (-1: none).
long openFlags(const std::string& path)
{
    char want[PATH_MAX];
    if (!realpath(path.c_str(), want))
        return -1;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) != want)
            continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        std::string key;
        std::string value;
        while (info >> key >> value) {
            if (key == "flags:")
                return std::stol(value, nullptr, 8);
        }
    }
    return -1;
}

// Writes on a removable drive go through to the device, whether named by letter or by path.
// Truncating in place rather than replacing the file: a device watches the file it has.
TEST_F(DriveFolder, CreateOrTruncateKeepsTheFileInPlace)
{
    const std::string path = dir.file("cmd.cmd");
    testsupport::writeAll(path, std::vector<uint8_t>(2048, 0xEE));
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    File* file = openFile("E:\\CMD.CMD", OpenMode::CreateOrTruncate);
    ASSERT_NE(file, nullptr);
    const uint8_t byte = 0x5A;
    EXPECT_EQ(writeFile(file, &byte, 1), 1);
    closeFile(file);
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(DriveFolder, CreateOrTruncateWritesThroughOnRemovableDrivesOnly)
{
    TempDir fixed;
    Drive removable;
    removable.letter = 'E';
    removable.rootFolder = dir.path();
    Drive other = removable;
    other.letter = 'F';
    other.type = DriveType::Fixed;
    other.rootFolder = fixed.path();
    overrideDrives({removable, other});
    struct Case {
        std::string open;
        std::string onDisk;
        bool writeThrough;
    };
    const Case cases[] = {
        {"E:\\OUT.BIN", dir.file("OUT.BIN"), true},
        {dir.file("game.nes"), dir.file("game.nes"), true},
        {"F:\\OUT.BIN", fixed.file("OUT.BIN"), false},
        {fixed.file("game.nes"), fixed.file("game.nes"), false},
    };
    for (const Case& c : cases) {
        File* file = openFile(c.open, OpenMode::CreateOrTruncate);
        ASSERT_NE(file, nullptr) << c.open;
        const long flags = openFlags(c.onDisk);
        EXPECT_NE(flags, -1) << c.open;
        EXPECT_EQ((flags & O_DSYNC) == O_DSYNC, c.writeThrough) << c.open;
        closeFile(file);
    }
}

TEST_F(DriveFolder, ModesRefuseTheWrongTransfer)
{
    File* file = openFile("E:\\NEW.BIN", OpenMode::CreateOrTruncate);
    ASSERT_NE(file, nullptr);
    uint8_t byte = 0;
    EXPECT_EQ(readFile(file, &byte, 1), -1);
    closeFile(file);
    file = openFile("E:\\NEW.BIN", OpenMode::ReadExisting);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeFile(file, &byte, 1), -1);
    closeFile(file);
}

// Direct I/O needs aligned buffers, offsets and lengths; callers pass none of them aligned. Run on
// the build tree's file system (which takes O_DIRECT) and on /dev/shm (tmpfs, which refuses it).
TEST(UnbufferedRead, DeliversExactBytesAtAnyOffsetOnEveryFileSystem)
{
    const std::vector<uint8_t> content = testsupport::patternBytes(70000, 7);
    for (const std::string& base : {std::string("."), std::string("/dev/shm")}) {
        struct stat st;
        if (stat(base.c_str(), &st) != 0)
            continue;
        const std::string path = base + "/cartovex-unbuffered-" + std::to_string(getpid());
        ASSERT_TRUE(testsupport::writeAll(path, content));
        struct Case {
            uint32_t offset;
            uint32_t count;
            int64_t expected;
        };
        for (const Case c : {Case{0, 2048, 2048}, Case{0x8010, 16, 16}, Case{1, 5000, 5000}, Case{69990, 100, 10},
                             Case{70000, 16, 0}, Case{0xE000, 8192, 8192}}) {
            File* file = openFile(path, OpenMode::ReadUnbuffered);
            ASSERT_NE(file, nullptr) << base;
            std::vector<uint8_t> got(c.count, 0);
            ASSERT_TRUE(seekFile(file, c.offset));
            EXPECT_EQ(readFile(file, got.data(), c.count), c.expected) << base << " offset " << c.offset;
            got.resize(static_cast<size_t>(std::max<int64_t>(c.expected, 0)));
            EXPECT_TRUE(std::equal(got.begin(), got.end(), content.begin() + c.offset)) << base;
            closeFile(file);
        }
        std::remove(path.c_str());
    }
}

// What the device shows changes under the same file name (a bank switch); no read may hand back
// what an earlier read saw, whether or not the file system takes direct I/O.
TEST(UnbufferedRead, EveryReadSeesTheFileAsItIsNow)
{
    for (const std::string& base : {std::string("."), std::string("/dev/shm")}) {
        struct stat st;
        if (stat(base.c_str(), &st) != 0)
            continue;
        const std::string path = base + "/cartovex-rewritten-" + std::to_string(getpid());
        ASSERT_TRUE(testsupport::writeAll(path, std::vector<uint8_t>(8192, 0x11)));
        const int writer = ::open(path.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        for (uint8_t bank = 0; bank < 4; ++bank) {
            const std::vector<uint8_t> shown(8192, bank);
            ASSERT_EQ(pwrite(writer, shown.data(), shown.size(), 0), 8192);
            File* file = openFile(path, OpenMode::ReadUnbuffered);
            ASSERT_NE(file, nullptr);
            std::vector<uint8_t> got(8192, 0xEE);
            EXPECT_EQ(readFile(file, got.data(), 8192), 8192);
            EXPECT_EQ(got, shown) << base << " bank " << int(bank);
            closeFile(file);
        }
        ::close(writer);
        std::remove(path.c_str());
    }
}

TEST_F(DriveFolder, AFileOnAnotherVolumeThanTheExpectedOneIsNotOpened)
{
    testsupport::writeAll(dir.file("DUMP.ROM"), std::vector<uint8_t>(16, 1));
    Drive drive;
    ASSERT_TRUE(lookupDrive('E', &drive));
    VolumeId expected;
    ASSERT_TRUE(volumeIdOf(drive, &expected));
    bool changed = false;
    File* file = openFile("E:\\DUMP.ROM", OpenMode::ReadUnbuffered, &expected, &changed);
    ASSERT_NE(file, nullptr);
    closeFile(file);
    EXPECT_FALSE(changed);

    TempDir other;
    testsupport::writeAll(other.file("DUMP.ROM"), std::vector<uint8_t>(16, 2));
    drive.rootFolder = other.path();
    overrideDrives({drive});
    EXPECT_EQ(openFile("E:\\DUMP.ROM", OpenMode::ReadUnbuffered, &expected, &changed), nullptr);
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_EQ(openFile("E:\\CMD.CMD", OpenMode::CreateOrTruncate, &expected, &changed), nullptr);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(std::filesystem::exists(other.file("CMD.CMD")));
}

// A mounted volume is told by its mount: the name learnt at the first open serves the next ones,
// is looked up again once the file goes by another spelling, and another mount at the same folder
// is refused.
TEST_F(DriveFolder, AMountKeepsItsLearntNamesAndIsPinnedByItsMount)
{
    drive.mountId = 41;
    overrideDrives({drive});
    testsupport::writeAll(dir.file("dump.rom"), std::vector<uint8_t>(16, 1));
    VolumeId expected;
    ASSERT_TRUE(volumeIdOf(drive, &expected));
    uint8_t byte = 0;
    bool changed = false;
    for (const char* spelling : {"dump.rom", "Dump.Rom"}) {
        std::filesystem::rename(std::filesystem::directory_iterator(dir.path())->path(), dir.file(spelling));
        for (int round = 0; round < 2; ++round) {
            File* file = openFile("E:\\DUMP.ROM", OpenMode::ReadExisting, &expected, &changed);
            ASSERT_NE(file, nullptr) << spelling;
            EXPECT_EQ(readFile(file, &byte, 1), 1);
            closeFile(file);
        }
    }
    EXPECT_FALSE(changed);

    drive.mountId = 42;
    overrideDrives({drive});
    EXPECT_EQ(openFile("E:\\DUMP.ROM", OpenMode::ReadExisting, &expected, &changed), nullptr);
    EXPECT_TRUE(changed);
}

TEST(OrdinaryFiles, PlainPathsAndFailures)
{
    TempDir dir;
    EXPECT_EQ(openFile("", OpenMode::ReadExisting), nullptr);
    EXPECT_EQ(openFile(dir.path(), OpenMode::ReadExisting), nullptr) << "a folder is not a file";
    EXPECT_EQ(openFile(dir.file("no/such/dir/x.nes"), OpenMode::CreateOrTruncate), nullptr);
    File* file = openFile(dir.file("x.nes"), OpenMode::CreateOrTruncate);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeFile(file, "abc", 3), 3);
    closeFile(file);
    EXPECT_EQ(testsupport::readAll(dir.file("x.nes")).size(), 3u);
    closeFile(nullptr);
}

} // namespace
