// What both backends of the files layer must do alike: drive paths and "create or truncate".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive_folder.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;

TEST_F(DriveFolder, DrivePathsMatchNamesCaseInsensitively)
{
    testsupport::writeAll(dir.file("Dump.Rom"), {1, 2, 3});
    File* file = openFile("e:\\DUMP.ROM", OpenMode::ReadExisting);
    ASSERT_NE(file, nullptr);
    uint8_t bytes[3] = {};
    EXPECT_EQ(readFile(file, bytes, 3), 3);
    EXPECT_EQ(bytes[2], 3);
    closeFile(file);

    EXPECT_EQ(openFile("E:\\MISSING.BIN", OpenMode::ReadExisting), nullptr);
    EXPECT_EQ(openFile("Q:\\DUMP.ROM", OpenMode::ReadExisting), nullptr);
    EXPECT_EQ(openFile("E:\\sub\\DUMP.ROM", OpenMode::ReadExisting), nullptr);
    EXPECT_EQ(openFile("", OpenMode::ReadExisting), nullptr);
}

TEST_F(DriveFolder, CreateOrTruncateLeavesExactlyTheWrittenBytes)
{
    const std::string path = dir.file("cmd.cmd");
    testsupport::writeAll(path, std::vector<uint8_t>(2048, 0xEE));
    File* file = openFile("E:\\CMD.CMD", OpenMode::CreateOrTruncate);
    ASSERT_NE(file, nullptr);
    const std::vector<uint8_t> sector(512, 0x5A);
    EXPECT_EQ(writeFile(file, sector.data(), 512), 512);
    uint8_t byte = 0;
    EXPECT_EQ(readFile(file, &byte, 1), -1) << "a command file is written, never read";
    closeFile(file);
    EXPECT_EQ(testsupport::readAll(path), sector);

    file = openFile("E:\\CMD.CMD", OpenMode::CreateOrTruncate);
    ASSERT_NE(file, nullptr);
    closeFile(file);
    EXPECT_TRUE(testsupport::readAll(path).empty());

    // An ordinary path is written the same way.
    file = openFile(dir.file("out.nes"), OpenMode::CreateOrTruncate);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeFile(file, sector.data(), 100), 100);
    closeFile(file);
    EXPECT_EQ(testsupport::readAll(dir.file("out.nes")), std::vector<uint8_t>(100, 0x5A));
}

} // namespace
