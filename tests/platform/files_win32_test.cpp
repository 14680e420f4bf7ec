// The Win32 backend: drive paths, unbuffered reads, "create or truncate", volumes and their locks.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/volume_lock.h"
#include "platform/volumes.h"
#include "drive_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using testsupport::TempDir;

TEST_F(DriveFolder, UnbufferedReadsDeliverTheAskedBytesAtAnyOffset)
{
    const std::vector<uint8_t> content = testsupport::patternBytes(0x9000, 7);
    testsupport::writeAll(dir.file("DUMP.ROM"), content);
    struct Case {
        uint32_t offset;
        uint32_t count;
        uint32_t expected;
    } cases[] = {
        {0, 16, 16},         {0x8000, 16, 16},    {0x8010, 16, 16},   {0x01FF, 2, 2},     {0x0201, 1023, 1023},
        {0x0400, 2048, 2048}, {0x0E00, 8192, 8192}, {0x8FF0, 64, 16}, {0x9000, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        File* file = openFile("E:\\DUMP.ROM", OpenMode::ReadUnbuffered);
        ASSERT_NE(file, nullptr);
        std::vector<uint8_t> got(c.count, 0xCC);
        ASSERT_TRUE(seekFile(file, c.offset));
        EXPECT_EQ(readFile(file, got.data(), c.count), static_cast<int64_t>(c.expected));
        got.resize(c.expected);
        EXPECT_EQ(got, std::vector<uint8_t>(content.begin() + c.offset, content.begin() + c.offset + c.expected));
        closeFile(file);
    }
}

TEST_F(DriveFolder, FilesOpenOnlyOnTheExpectedVolume)
{
    testsupport::writeAll(dir.file("VKBRIDGE.DMP"), std::vector<uint8_t>(512, 1));
    VolumeId expected;
    ASSERT_TRUE(volumeIdOf(drive, &expected));
    bool changed = false;
    File* file = openFile("E:\\VKBRIDGE.DMP", OpenMode::ReadUnbuffered, &expected, &changed);
    ASSERT_NE(file, nullptr);
    closeFile(file);
    EXPECT_FALSE(changed);

    // Another folder at the same letter is another volume.
    TempDir other;
    testsupport::writeAll(other.file("VKBRIDGE.DMP"), std::vector<uint8_t>(512, 2));
    Drive moved = drive;
    moved.rootFolder = other.path();
    overrideDrives({moved});
    EXPECT_EQ(openFile("E:\\VKBRIDGE.DMP", OpenMode::ReadUnbuffered, &expected, &changed), nullptr);
    EXPECT_TRUE(changed);

    changed = false;
    overrideDrives({});
    EXPECT_EQ(openFile("E:\\CMD.CMD", OpenMode::CreateOrTruncate, &expected, &changed), nullptr);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(std::filesystem::exists(dir.file("CMD.CMD")));
}

TEST_F(DriveFolder, VolumeIdentitiesTellFoldersApart)
{
    TempDir other;
    Drive second = drive;
    second.rootFolder = other.path();
    VolumeId a, b, again;
    ASSERT_TRUE(volumeIdOf(drive, &a));
    ASSERT_TRUE(volumeIdOf(second, &b));
    ASSERT_TRUE(volumeIdOf(drive, &again));
    EXPECT_NE(a, b);
    EXPECT_EQ(a, again);
    Drive gone = drive;
    gone.rootFolder = dir.file("gone");
    EXPECT_FALSE(volumeIdOf(gone, &a));

    char name[256] = {};
    EXPECT_TRUE(volumeInformation('E', name, sizeof name));
    EXPECT_EQ(std::string(name), std::filesystem::path(dir.path()).filename().string());
}

TEST_F(DriveFolder, AVolumeHasOneHolderAtATime)
{
    int first = -1, second = -1;
    ASSERT_EQ(lockVolume(drive, &first), VolumeLockResult::Held);
    EXPECT_EQ(lockVolume(drive, &second), VolumeLockResult::Busy);
    EXPECT_EQ(second, -1);

    TempDir other;
    Drive elsewhere = drive;
    elsewhere.rootFolder = other.path();
    ASSERT_EQ(lockVolume(elsewhere, &second), VolumeLockResult::Held);
    unlockVolume(second);

    unlockVolume(first);
    ASSERT_EQ(lockVolume(drive, &second), VolumeLockResult::Held);
    unlockVolume(second);

    Drive gone = drive;
    gone.rootFolder = dir.file("gone");
    EXPECT_EQ(lockVolume(gone, &second), VolumeLockResult::Unavailable);
}

TEST(SystemDrives, ComeFromTheSystemWithTheirTypesAndVolumes)
{
    restoreSystemDrives();
    const uint32_t mask = logicalDrives();
    EXPECT_EQ(mask, static_cast<uint32_t>(GetLogicalDrives()));
    ASSERT_TRUE(mask & (1u << ('C' - 'A')));
    EXPECT_EQ(driveType('C'), DriveType::Fixed);
    if (!(mask & (1u << ('Q' - 'A')))) {
        EXPECT_EQ(driveType('Q'), DriveType::NoRootDirectory);
    }

    Drive c;
    ASSERT_TRUE(lookupDrive('c', &c));
    EXPECT_EQ(c.rootFolder, "C:\\");
    VolumeId id, again;
    ASSERT_TRUE(volumeIdOf(c, &id));
    ASSERT_TRUE(volumeIdOf(c, &again));
    EXPECT_EQ(id, again);
    EXPECT_EQ(id.mountId, static_cast<uint64_t>('C'));
    DWORD serial = 0;
    ASSERT_TRUE(GetVolumeInformationA("C:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(id.device, serial);
}

} // namespace
