// The reader's own side: sector checking, the data window, the flash chip model.
#include <gtest/gtest.h>

#include "device/command_sector.h"
#include "devsim/flash_nrom.h"
#include "devsim/jedec_flash.h"
#include "devsim/nrom.h"
#include "devsim/virtual_reader.h"
#include "support/temp_dir.h"

namespace {

using namespace devsim;

std::array<uint8_t, 512> cpuWriteSector(uint16_t address, uint8_t value)
{
    std::array<uint8_t, 512> s{};
    sector::fill(s.data(), sector::Code::CpuWrite, 0, address, 1);
    s[12] = value;
    sector::frame(s.data());
    return s;
}

TEST(VirtualReader, SkipsAndRecordsABadSectorAndCarriesOutTheOthers)
{
    VirtualReader reader(std::make_unique<NromBoard>(std::vector<uint8_t>(16384, 0xEA), std::vector<uint8_t>(8192), 8192));
    std::vector<uint8_t> write;
    for (uint16_t i = 0; i < 3; ++i) {
        const auto s = cpuWriteSector(static_cast<uint16_t>(0x6000 + i), static_cast<uint8_t>(0x10 + i));
        write.insert(write.end(), s.begin(), s.end());
    }
    write[512 + 100] ^= 1;  // CRC no longer matches
    write[1024] = 0x00;     // marker missing
    const std::vector<uint8_t> before = reader.boardAs<NromBoard>().workRam().bytes();
    reader.receiveCommands(write.data(), write.size());

    const auto log = reader.commandLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[0].intact);
    EXPECT_FALSE(log[1].intact);
    EXPECT_FALSE(log[2].intact);
    auto& ram = reader.boardAs<NromBoard>().workRam().bytes();
    EXPECT_EQ(ram[0], 0x10);
    EXPECT_EQ(ram[1], before[1]) << "a bad sector changes nothing";
    EXPECT_EQ(ram[2], before[2]);
}

// A save-RAM write is one command per byte; a reader that serves many must not keep them all.
TEST(VirtualReader, CommandLogKeepsOnlyTheMostRecentCommandsAndWrites)
{
    VirtualReader reader(std::make_unique<NromBoard>(std::vector<uint8_t>(16384), std::vector<uint8_t>(8192), 8192));
    auto sendSaveRamWrite = [&](uint8_t first, size_t bytes) {
        std::vector<uint8_t> write;
        for (size_t i = 0; i < bytes; ++i) {
            const auto s = cpuWriteSector(static_cast<uint16_t>(0x6000 + i), static_cast<uint8_t>(first + i));
            write.insert(write.end(), s.begin(), s.end());
        }
        reader.receiveCommands(write.data(), write.size());
    };

    const size_t limit = VirtualReader::kDefaultCommandLogLimit;
    for (int round = 0; round < 5; ++round)
        sendSaveRamWrite(static_cast<uint8_t>(round), 8192);
    EXPECT_EQ(reader.commandsReceived(), 5u * 8192);
    EXPECT_EQ(reader.commandLog().size(), limit);
    size_t written = 0;
    for (const auto& write : reader.commandWrites())
        written += write.size();
    EXPECT_LE(written, limit * 512);
    EXPECT_EQ(reader.commandLog().back().payload, std::vector<uint8_t>{static_cast<uint8_t>(4 + 8191)})
        << "the newest command stays";
    EXPECT_EQ(reader.boardAs<NromBoard>().workRam().bytes()[8191], static_cast<uint8_t>(4 + 8191))
        << "commands the log let go were still carried out";

    reader.setCommandLogLimit(3);
    ASSERT_EQ(reader.commandLog().size(), 3u);
    EXPECT_EQ(reader.commandLog().front().address, 0x6000u + 8189);
    sendSaveRamWrite(0x40, 2);
    sendSaveRamWrite(0x50, 1);
    const auto writes = reader.commandWrites();
    ASSERT_EQ(writes.size(), 2u) << "the writes of at most three sectors";
    EXPECT_EQ(writes[0].size(), 2 * 512u);
    EXPECT_EQ(writes[1].size(), 512u);
    sendSaveRamWrite(0x60, 4);
    ASSERT_EQ(reader.commandWrites().size(), 1u) << "the newest write is kept even when it is longer";
    EXPECT_EQ(reader.commandLog().back().payload, std::vector<uint8_t>{0x63});

    reader.setCommandLogLimit(0);
    sendSaveRamWrite(0x70, 1);
    EXPECT_TRUE(reader.commandLog().empty());
    EXPECT_TRUE(reader.commandWrites().empty());
    EXPECT_EQ(reader.commandsReceived(), 5u * 8192 + 2 + 1 + 4 + 1);
}

TEST(VirtualReader, DataWindowServesPpuBelow0x4000AndCpuAbove)
{
    std::vector<uint8_t> prg = testsupport::patternBytes(16384, 1);
    std::vector<uint8_t> chr = testsupport::patternBytes(8192, 2);
    VirtualReader reader(std::make_unique<NromBoard>(prg, chr, 8192));
    reader.boardAs<NromBoard>().workRam().bytes()[5] = 0x77;
    std::vector<uint8_t> window(VirtualReader::kDataWindowSize);
    ASSERT_EQ(reader.readAt("dump.rom", 0, window.data(), static_cast<uint32_t>(window.size())), 0x10000);
    EXPECT_TRUE(std::equal(chr.begin(), chr.end(), window.begin()));
    EXPECT_EQ(window[0x6005], 0x77);
    EXPECT_TRUE(std::equal(prg.begin(), prg.end(), window.begin() + 0x8000));
    EXPECT_TRUE(std::equal(prg.begin(), prg.end(), window.begin() + 0xC000)) << "16 KB PRG is mirrored";
    uint8_t past[4];
    EXPECT_EQ(reader.readAt("DUMP.ROM", 0x10000, past, 4), 0);
    EXPECT_EQ(reader.readAt("CMD.CMD", 0, past, 4), -1);

    VirtualReader empty;
    ASSERT_EQ(empty.readAt("DUMP.ROM", 0xE000, window.data(), 8192), 8192);
    EXPECT_TRUE(std::all_of(window.begin(), window.begin() + 8192, [](uint8_t b) { return b == 0xFF; }));
    uint8_t identity[16];
    EXPECT_EQ(empty.readAt("VKBRIDGE.DMP", 0x8000, identity, 16), 16);
    empty.setStatusFileMissing(true);
    EXPECT_FALSE(empty.hasFile("VKBRIDGE.DMP"));
}

TEST(VirtualReader, ChrRamTakesPpuWritesAndChrRomIgnoresThem)
{
    NromBoard withRam(std::vector<uint8_t>(16384), {});
    NromBoard withRom(std::vector<uint8_t>(16384), std::vector<uint8_t>(8192, 0x42));
    withRam.ppuWrite(0x0123, 0x99);
    withRom.ppuWrite(0x0123, 0x99);
    EXPECT_EQ(withRam.ppuRead(0x0123), 0x99);
    EXPECT_EQ(withRom.ppuRead(0x0123), 0x42);
    withRom.cpuWrite(0x6000, 1);  // no work RAM: nothing to write to
    EXPECT_EQ(withRom.cpuRead(0x6000), 0x60) << "open bus: the high byte of the address";
}

class FlashChip : public ::testing::Test {
protected:
    void command(uint8_t code, uint32_t at = 0x5555)
    {
        chip.write(0x5555, 0xAA);
        chip.write(0x2AAA, 0x55);
        chip.write(at, code);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    JedecFlash chip{0x8000, clock, 1500};
};

TEST_F(FlashChip, ChipEraseTogglesUntilItsTimeIsUpThenReadsFF)
{
    chip.contents()[0x6000] = 0x12;
    command(0x80);
    command(0x10);
    const uint8_t first = chip.read(0x6000);
    const uint8_t second = chip.read(0x6000);
    EXPECT_NE(first, 0xFF);
    EXPECT_NE(second, 0xFF);
    EXPECT_EQ(first ^ second, 0x40) << "DQ6 toggles while the erase runs";
    clock->advance(1499);
    EXPECT_NE(chip.read(0x6000), 0xFF);
    clock->advance(1);
    EXPECT_EQ(chip.read(0x6000), 0xFF);
}

TEST_F(FlashChip, ProgramOnlyClearsBitsAndNeedsTheUnlockCycles)
{
    command(0xA0);
    chip.write(0x0010, 0x3C);
    EXPECT_EQ(chip.read(0x0010), 0x3C);
    command(0xA0);
    chip.write(0x0010, 0xC3);
    EXPECT_EQ(chip.read(0x0010), 0x00) << "programming cannot set bits";
    chip.write(0x0020, 0x00);  // no unlock: ignored
    EXPECT_EQ(chip.read(0x0020), 0xFF);
    chip.write(0x5555, 0xAA);
    chip.write(0x1234, 0x55);  // wrong second address
    chip.write(0x5555, 0xA0);
    chip.write(0x0030, 0x00);
    EXPECT_EQ(chip.read(0x0030), 0xFF);
    command(0xA0);
    chip.write(0x0040, 0xF0);  // a data byte of 0xF0 is programmed, not a reset
    EXPECT_EQ(chip.read(0x0040), 0xF0);
}

TEST_F(FlashChip, SectorEraseAndProductId)
{
    std::fill(chip.contents().begin(), chip.contents().end(), 0x00);
    command(0x80);
    command(0x30, 0x1234);
    clock->advance(1500);
    EXPECT_EQ(chip.read(0x1000), 0xFF);
    EXPECT_EQ(chip.read(0x1FFF), 0xFF);
    EXPECT_EQ(chip.read(0x2000), 0x00);
    command(0x90);
    EXPECT_EQ(chip.read(0), 0xBF);
    EXPECT_EQ(chip.read(1), 0xB7);
    chip.write(0, 0xF0);
    EXPECT_EQ(chip.read(0), 0x00);
}

TEST(FlashNrom, ChrChipDecodesElevenAddressLines)
{
    auto clock = std::make_shared<ManualClock>();
    FlashNromBoard board(clock);
    board.ppuWrite(0x1555, 0xAA);
    board.ppuWrite(0x0AAA, 0x55);
    board.ppuWrite(0x1555, 0xA0);
    board.ppuWrite(0x0100, 0x12);
    EXPECT_EQ(board.ppuRead(0x0100), 0x12);
    board.cpuWrite(0xD555, 0xAA);  // an ordinary CPU write does not reach the PRG chip
    board.cpuWrite(0xAAAA, 0x55);
    board.cpuWrite(0xD555, 0xA0);
    board.cpuWrite(0x8000, 0x00);
    EXPECT_EQ(board.cpuRead(0x8000), 0xFF);
}

} // namespace
