// A flash block sent through the device link lands deciphered and intact in the reader's chip.
#include <gtest/gtest.h>

#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/payload_cipher.h"
#include "devsim/flash_nrom.h"
#include "support/reader_fixture.h"
#include "support/temp_dir.h"

namespace {

using FlashRoundTrip = testsupport::ReaderFixture;

void eraseBothChips()
{
    const int32_t prgAddresses[] = {0xD555, 0xAAAA, 0xD555, 0xD555, 0xAAAA, 0xD555};
    const int32_t chrAddresses[] = {0x1555, 0x0AAA, 0x1555, 0x1555, 0x0AAA, 0x1555};
    const int32_t values[] = {0xAA, 0x55, 0x80, 0xAA, 0x55, 0x10};
    ASSERT_NE(busOperations().cpuWriteFlash(prgAddresses, values, 6), 0u);
    ASSERT_NE(busOperations().ppuWrite(chrAddresses, values, 6), 0u);
}

TEST_F(FlashRoundTrip, ProgrammedBlocksReadBackThroughTheDataWindow)
{
    auto clock = std::make_shared<devsim::ManualClock>();
    reader->insert(std::make_unique<devsim::FlashNromBoard>(clock));
    ASSERT_EQ(findDevice(), 1);
    ASSERT_EQ(initDevice(false), 512u);
    uint8_t info[16] = {};
    ASSERT_EQ(readDeviceInfo(info, 16), 1);
    setPayloadKey(info);
    eraseBothChips();

    const std::vector<uint8_t> prg = testsupport::patternBytes(32768, 11);
    const std::vector<uint8_t> chr = testsupport::patternBytes(8192, 12);
    // Largest block a script can send at once, then the rest.
    EXPECT_EQ(busOperations().prgFlashWrite(0x8000, prg.data(), 65535 / 2), 69u * 512);
    EXPECT_NE(busOperations().prgFlashWrite(0x8000 + 65535 / 2, prg.data() + 65535 / 2, 32768 - 65535 / 2), 0u);
    const int32_t chrUnlock[4] = {0x1555, 0x0AAA, 0, 0};
    ASSERT_NE(flashConfigure(chrUnlock), 0u);
    EXPECT_NE(busOperations().chrFlashWrite(0x0000, chr.data(), 8192), 0u);

    auto& board = reader->boardAs<devsim::FlashNromBoard>();
    EXPECT_EQ(board.prgChip().contents(), prg);
    EXPECT_EQ(board.chrChip().contents(), chr);

    std::vector<uint8_t> window(8192);
    ASSERT_EQ(busOperations().cpuRead(0xE000, window.data(), 8192), 8192u);
    EXPECT_TRUE(std::equal(window.begin(), window.end(), prg.begin() + 0x6000));
    ASSERT_EQ(busOperations().ppuRead(0x0000, window.data(), 8192), 8192u);
    EXPECT_EQ(window, chr);
}

TEST_F(FlashRoundTrip, AWronglyKeyedPayloadLandsCorrupted)
{
    auto clock = std::make_shared<devsim::ManualClock>();
    reader->insert(std::make_unique<devsim::FlashNromBoard>(clock));
    ASSERT_EQ(findDevice(), 1);
    ASSERT_EQ(initDevice(false), 512u);
    const uint8_t wrongKey[8] = {};
    setPayloadKey(wrongKey);
    eraseBothChips();
    const std::vector<uint8_t> prg = testsupport::patternBytes(480, 5);
    ASSERT_NE(busOperations().prgFlashWrite(0x8000, prg.data(), 480), 0u);
    const auto& chip = reader->boardAs<devsim::FlashNromBoard>().prgChip().contents();
    EXPECT_FALSE(std::equal(prg.begin(), prg.begin() + 8, chip.begin()));
    EXPECT_TRUE(std::equal(prg.begin() + 8, prg.end(), chip.begin() + 8));
}

} // namespace
