// Whether a save read from a cartridge looks like no save RAM: what boards without one read back,
// and saves that must never be taken for that.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "devsim/board_factory.h"
#include "devsim/cartridge_memory.h"
#include "session/save_ram_check.h"
#include "support/temp_dir.h"

namespace {

// size bytes as a script reads them through the 8 KB window at $6000, bank after bank.
std::vector<uint8_t> throughWindow(size_t size, const std::function<uint8_t(uint16_t)>& read)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = read(static_cast<uint16_t>(0x6000 + i % 0x2000));
    return bytes;
}

// What the virtual reader's board model of a mapper without work RAM shows at $6000 on.
std::vector<uint8_t> boardWithoutRam(int mapper, size_t size)
{
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(0x20000, 3);
    cartridge.chr = testsupport::patternBytes(0x20000, 4);
    auto board = devsim::makeBoard(mapper, cartridge);
    return throughWindow(size, [&](uint16_t address) { return board->cpuRead(address); });
}

std::vector<uint8_t> with(std::vector<uint8_t> bytes, size_t at, uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

TEST(SaveRamCheck, FlagsWhatABoardWithoutSaveRamReadsAndNoRealSave)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool absent;
    };
    const std::vector<uint8_t> zeros(8192, 0x00);
    const Case cases[] = {
        // Nothing drives the bus: the reader's pull-ups, pull-downs, or open bus.
        {"all $FF", std::vector<uint8_t>(8192, 0xFF), true},
        {"all $00", zeros, true},
        {"2 KB of one value", std::vector<uint8_t>(2048, 0x5A), true},
        {"open bus, 8 KB", throughWindow(8192, [](uint16_t a) { return static_cast<uint8_t>(a >> 8); }), true},
        {"open bus, 32 KB in four banks",
         throughWindow(32768, [](uint16_t a) { return static_cast<uint8_t>(a >> 8); }), true},
        {"open bus with bit 7 pulled up",
         throughWindow(8192, [](uint16_t a) { return static_cast<uint8_t>(a >> 8 | 0x80); }), true},
        {"NROM model without work RAM", boardWithoutRam(0, 8192), true},
        {"MMC1 model without work RAM, 16 KB", boardWithoutRam(1, 16384), true},
        {"MMC3 model without work RAM", boardWithoutRam(4, 8192), true},
        // Real saves.
        {"random-looking save", testsupport::patternBytes(8192, 7), false},
        {"save RAM as it woke up", devsim::WorkRam(8192, true).bytes(), false},
        {"zeros but for a checksum at the start", with(with(zeros, 0, 0x12), 1, 0x34), false},
        {"zeros but for one byte in the last page", with(zeros, 8191, 0x01), false},
        {"open bus but for one byte", with(throughWindow(8192, [](uint16_t a) { return static_cast<uint8_t>(a >> 8); }),
                                           0x1234, 0x00), false},
        {"nothing read", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveRamLooksAbsent(c.bytes.data(), c.bytes.size()), c.absent) << c.name;
}

} // namespace
