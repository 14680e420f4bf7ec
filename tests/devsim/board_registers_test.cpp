// Each board model against its documented register map: after a sequence of register writes, which
// ROM bank answers at which address. PRG and CHR are tagged so that every 1 KB starts with its own
// index, so one read tells the bank.
#include <gtest/gtest.h>

#include "devsim/board_factory.h"
#include "devsim/boards_namco.h"
#include "devsim/nrom.h"

namespace {

using namespace devsim;

// The filler is 0xFF so that a latch write away from the tags sees no bus conflict.
std::vector<uint8_t> tagged(size_t size)
{
    std::vector<uint8_t> bytes(size, 0xFF);
    for (size_t k = 0; k * 1024 < size; ++k) {
        bytes[k * 1024] = static_cast<uint8_t>(k);
        bytes[k * 1024 + 1] = static_cast<uint8_t>(k >> 8);
    }
    return bytes;
}

int prgKilobyteAt(Board& board, uint16_t address)
{
    return board.cpuRead(address) | board.cpuRead(static_cast<uint16_t>(address + 1)) << 8;
}

int chrKilobyteAt(Board& board, uint16_t address)
{
    return board.ppuRead(address) | board.ppuRead(static_cast<uint16_t>(address + 1)) << 8;
}

struct Write {
    uint16_t address;
    uint8_t value;
};

struct Expect {
    bool ppu;
    uint16_t address;
    int kilobyte;  // index of the 1 KB of ROM that must answer there
};

struct Case {
    const char* name;
    int mapper;
    const char* variant;
    size_t prgSize;
    size_t chrSize;
    std::vector<Write> writes;
    std::vector<Expect> expects;
};

constexpr bool CPU = false;
constexpr bool PPU = true;

// MMC1's serial port: five writes, bit 0 first, the fifth address picks the register.
std::vector<Write> mmc1(uint16_t address, uint8_t value)
{
    std::vector<Write> w;
    for (int i = 0; i < 5; ++i)
        w.push_back({address, static_cast<uint8_t>((value >> i) & 1)});
    return w;
}

std::vector<Write> join(std::initializer_list<std::vector<Write>> parts)
{
    std::vector<Write> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"NROM-128 mirrors", 0, "", 0x4000, 0x2000, {}, {{CPU, 0x8000, 0}, {CPU, 0xC000, 0}, {PPU, 0x1C00, 7}}},
        {"MMC1 power-on fixes the last bank at $C000", 1, "", 0x40000, 0x20000, {},
         {{CPU, 0x8000, 0}, {CPU, 0xC000, 240}}},
        {"MMC1 mode 3 switches $8000", 1, "", 0x40000, 0x20000, mmc1(0xE000, 5), {{CPU, 0x8000, 80}, {CPU, 0xC000, 240}}},
        {"MMC1 mode 2 fixes the first bank", 1, "", 0x40000, 0x20000, join({mmc1(0x8000, 0x08), mmc1(0xE000, 5)}),
         {{CPU, 0x8000, 0}, {CPU, 0xC000, 80}}},
        {"MMC1 32 KB mode ignores bit 0", 1, "", 0x40000, 0x20000, join({mmc1(0x8000, 0x00), mmc1(0xE000, 5)}),
         {{CPU, 0x8000, 64}, {CPU, 0xC000, 80}}},
        {"MMC1 a reset write mid-sequence starts over", 1, "", 0x40000, 0x20000,
         join({{{0xE000, 1}, {0xE000, 1}, {0xE000, 0x80}}, mmc1(0xE000, 2)}), {{CPU, 0x8000, 32}}},
        {"MMC1 4 KB CHR banks", 1, "", 0x20000, 0x20000, join({mmc1(0x8000, 0x1C), mmc1(0xA000, 3), mmc1(0xC000, 30)}),
         {{PPU, 0x0000, 12}, {PPU, 0x1000, 120}}},
        {"MMC1 8 KB CHR ignores bit 0", 1, "", 0x20000, 0x20000, join({mmc1(0x8000, 0x0C), mmc1(0xA000, 5)}),
         {{PPU, 0x0000, 16}, {PPU, 0x1C00, 23}}},
        {"SUROM: CHR bit 4 is PRG A18", 1, "", 0x80000, 0, join({mmc1(0xA000, 0x10), mmc1(0xE000, 2)}),
         {{CPU, 0x8000, 256 + 32}, {CPU, 0xC000, 256 + 240}}},
        {"UxROM", 2, "", 0x20000, 0, {{0x8002, 3}}, {{CPU, 0x8000, 48}, {CPU, 0xC000, 112}}},
        {"mapper 180 switches $C000", 180, "", 0x20000, 0, {{0x8002, 3}}, {{CPU, 0x8000, 0}, {CPU, 0xC000, 48}}},
        {"CNROM", 3, "", 0x8000, 0x8000, {{0x8002, 2}}, {{PPU, 0x0000, 16}, {CPU, 0xC000, 16}}},
        {"AxROM", 7, "", 0x40000, 0, {{0x8002, 0x13}}, {{CPU, 0x8000, 96}, {CPU, 0xE000, 120}}},
        {"GxROM", 66, "", 0x20000, 0x8000, {{0x8002, 0x21}}, {{CPU, 0x8000, 64}, {PPU, 0x0400, 9}}},
        {"MMC3 PRG mode 0", 4, "", 0x40000, 0x40000, {{0x8000, 6}, {0x8001, 3}, {0x8000, 7}, {0x8001, 5}},
         {{CPU, 0x8000, 24}, {CPU, 0xA000, 40}, {CPU, 0xC000, 240}, {CPU, 0xE000, 248}}},
        {"MMC3 PRG mode 1 swaps $8000 and $C000", 4, "", 0x40000, 0x40000, {{0x8000, 0x46}, {0x8001, 3}},
         {{CPU, 0x8000, 240}, {CPU, 0xC000, 24}}},
        {"MMC3 CHR 2 KB banks drop bit 0", 4, "", 0x40000, 0x40000, {{0x8000, 0}, {0x8001, 9}, {0x8000, 2}, {0x8001, 200}},
         {{PPU, 0x0000, 8}, {PPU, 0x0400, 9}, {PPU, 0x1000, 200}}},
        {"MMC3 CHR inversion", 4, "", 0x40000, 0x40000, {{0x8000, 0x80}, {0x8001, 9}, {0x8000, 0x82}, {0x8001, 200}},
         {{PPU, 0x1000, 8}, {PPU, 0x0000, 200}}},
        {"MMC2 latches pick FD or FE", 9, "", 0x20000, 0x20000,
         {{0xA000, 2}, {0xB000, 4}, {0xC000, 5}, {0xD000, 6}, {0xE000, 7}},
         {{CPU, 0x8000, 16}, {CPU, 0xA000, 104}, {PPU, 0x0000, 20}, {PPU, 0x1000, 28}}},
        {"MMC4 16 KB PRG", 10, "", 0x20000, 0x20000, {{0xA000, 2}}, {{CPU, 0x8000, 32}, {CPU, 0xC000, 112}}},
        {"MMC5 mode 3 at power-on", 5, "", 0x80000, 0x40000, {{0x5114, 0x83}, {0x5115, 0x85}, {0x5116, 0x87}},
         {{CPU, 0x8000, 24}, {CPU, 0xA000, 40}, {CPU, 0xC000, 56}, {CPU, 0xE000, 504}}},
        {"MMC5 mode 1 16 KB", 5, "", 0x80000, 0x40000, {{0x5100, 1}, {0x5115, 0x85}, {0x5117, 0x09}},
         {{CPU, 0x8000, 32}, {CPU, 0xA000, 40}, {CPU, 0xC000, 64}}},
        {"MMC5 CHR 1 KB with upper bits", 5, "", 0x80000, 0x80000, {{0x5101, 3}, {0x5130, 1}, {0x5122, 5}},
         {{PPU, 0x0800, 261}}},
        {"Bandai LZ93D50 at $8000", 16, "LZ93D50", 0x40000, 0x40000, {{0x8008, 3}, {0x8005, 77}},
         {{CPU, 0x8000, 48}, {CPU, 0xC000, 240}, {PPU, 0x1400, 77}}},
        {"Bandai FCG at $6000", 16, "FCG", 0x40000, 0x40000, {{0x6008, 3}, {0x8008, 5}}, {{CPU, 0x8000, 48}}},
        {"SS88006 nibbles", 18, "", 0x40000, 0x40000, {{0x8000, 0x5}, {0x8001, 0x1}, {0xA001, 0x2}, {0xA000, 0x3}},
         {{CPU, 0x8000, 21 * 8}, {PPU, 0x0000, 0x23}, {CPU, 0xE000, 248}}},
        {"Namco 163", 19, "", 0x40000, 0x40000, {{0xE000, 3}, {0xF000, 9}, {0x9800, 0x31}},
         {{CPU, 0x8000, 24}, {CPU, 0xC000, 72}, {PPU, 0x0C00, 0x31}}},
        {"Namco 163 CHR $E0 up reads ROM only when told", 19, "", 0x40000, 0x40000, {{0x8000, 0xE1}, {0xE800, 0x40}},
         {{PPU, 0x0000, 0xE1}}},
        {"VRC4a register lines A1/A2", 21, "VRC4a", 0x40000, 0x40000, {{0x8000, 5}, {0xB000, 3}, {0xB002, 2}, {0xB004, 4}},
         {{CPU, 0x8000, 40}, {PPU, 0x0000, 0x23}, {PPU, 0x0400, 4}}},
        {"VRC4c register lines A6/A7", 21, "VRC4c", 0x40000, 0x40000, {{0xB000, 3}, {0xB040, 2}, {0x9080, 2}, {0x8000, 5}},
         {{PPU, 0x0000, 0x23}, {CPU, 0xC000, 40}, {CPU, 0x8000, 240}}},
        {"VRC2a halves CHR banks", 22, "", 0x20000, 0x20000, {{0xB000, 6}, {0xB002, 1}}, {{PPU, 0x0000, 0x16 >> 1}}},
        {"VRC2b lines A0/A1", 23, "VRC2b", 0x20000, 0x20000, {{0xC002, 7}, {0xA000, 3}}, {{PPU, 0x0C00, 7}, {CPU, 0xA000, 24}}},
        {"VRC4b lines A1/A0", 25, "VRC4b", 0x20000, 0x20000, {{0xC001, 7}}, {{PPU, 0x0C00, 7}}},
        {"VRC4d lines A3/A2", 25, "VRC4d", 0x20000, 0x20000, {{0xC004, 7}}, {{PPU, 0x0C00, 7}}},
        {"Irem G-101 swap mode", 32, "", 0x20000, 0x20000, {{0x8000, 2}, {0x9000, 2}, {0xA000, 3}, {0xB005, 9}},
         {{CPU, 0x8000, 112}, {CPU, 0xA000, 24}, {CPU, 0xC000, 16}, {PPU, 0x1400, 9}}},
        {"Taito TC0190", 33, "", 0x20000, 0x40000, {{0x8000, 0x43}, {0x8003, 5}, {0xA002, 9}},
         {{CPU, 0x8000, 24}, {PPU, 0x0800, 10}, {PPU, 0x1800, 9}}},
        {"FME-7 commands", 69, "", 0x40000, 0x40000, {{0x8000, 9}, {0xA000, 4}, {0x8000, 3}, {0xA000, 33}, {0x8000, 8}, {0xA000, 2}},
         {{CPU, 0x8000, 32}, {PPU, 0x0C00, 33}, {CPU, 0x6000, 16}}},
        {"mapper 70", 70, "", 0x20000, 0x20000, {{0x8002, 0x35}}, {{CPU, 0x8000, 48}, {PPU, 0x0000, 40}}},
        {"VRC1", 75, "", 0x20000, 0x20000, {{0xA000, 3}, {0x9000, 2}, {0xE000, 1}},
         {{CPU, 0xA000, 24}, {PPU, 0x0000, 68}}},
        {"Namco 108 with 2 KB CHR (76)", 76, "", 0x20000, 0x20000, {{0x8000, 3}, {0x8001, 7}}, {{PPU, 0x0800, 14}}},
        {"mapper 78", 78, "", 0x20000, 0x20000, {{0x8002, 0x52}}, {{CPU, 0x8000, 32}, {PPU, 0x0000, 40}}},
        {"X1-005", 80, "", 0x20000, 0x40000, {{0x7EFA, 3}, {0x7EF0, 6}, {0x7EF3, 9}},
         {{CPU, 0x8000, 24}, {PPU, 0x0000, 6}, {PPU, 0x1400, 9}}},
        {"JF-13", 86, "", 0x20000, 0x10000, {{0x6000, 0x61}}, {{CPU, 0x8000, 64}, {PPU, 0x0000, 40}}},
        {"mapper 87 swaps the bits", 87, "", 0x8000, 0x8000, {{0x6000, 1}}, {{PPU, 0x0000, 16}}},
        {"Namco 108 with CHR A16 from A12 (88)", 88, "", 0x20000, 0x20000, {{0x8000, 2}, {0x8001, 3}, {0x8000, 0}, {0x8001, 3}},
         {{PPU, 0x1000, 67}, {PPU, 0x0000, 2}}},
        {"mapper 89", 89, "", 0x20000, 0x20000, {{0x8002, 0x95}}, {{CPU, 0x8000, 16}, {PPU, 0x0000, 13 * 8}}},
        {"UN1ROM (94)", 94, "", 0x20000, 0, {{0x8002, 0x0C}}, {{CPU, 0x8000, 48}}},
        {"VRC6a", 24, "", 0x40000, 0x40000, {{0x8000, 3}, {0xC000, 9}, {0xD001, 17}, {0xE003, 200}},
         {{CPU, 0x8000, 48}, {CPU, 0xA000, 56}, {CPU, 0xC000, 72}, {CPU, 0xE000, 248}, {PPU, 0x0400, 17}, {PPU, 0x1C00, 200}}},
        {"VRC6 $B003 layout 1: registers 0-3 fill 2 KB each", 24, "", 0x40000, 0x40000, {{0xB003, 1}, {0xD001, 17}, {0xE000, 5}},
         {{PPU, 0x0800, 17}, {PPU, 0x0C00, 17}, {PPU, 0x1000, 0}}},
        {"VRC6 $B003 layout 2: registers 4-5 fill 2 KB at $1000", 24, "", 0x40000, 0x40000,
         {{0xB003, 2}, {0xD003, 3}, {0xE001, 9}}, {{PPU, 0x0C00, 3}, {PPU, 0x1800, 9}, {PPU, 0x1C00, 9}}},
        {"VRC6b swaps A0 and A1", 26, "", 0x40000, 0x40000, {{0xD002, 17}, {0xE001, 40}},
         {{PPU, 0x0400, 17}, {PPU, 0x1800, 40}}},
        {"BNROM", 34, "BNROM", 0x20000, 0, {{0x7FFD, 1}, {0x8002, 3}}, {{CPU, 0x8000, 96}, {CPU, 0xE000, 120}}},
        {"NINA-001", 34, "NINA-001", 0x10000, 0x10000, {{0x8000, 0}, {0x7FFD, 1}, {0x7FFE, 5}, {0x7FFF, 9}},
         {{CPU, 0x8000, 32}, {PPU, 0x0000, 20}, {PPU, 0x1000, 36}}},
        {"Irem H3001 powers on with bank 1 at $A000", 65, "", 0x40000, 0x40000, {},
         {{CPU, 0x8000, 0}, {CPU, 0xA000, 8}, {CPU, 0xC000, 240}, {CPU, 0xE000, 248}}},
        {"Irem H3001 $9000 bit 7 moves $8000's bank to $C000", 65, "", 0x40000, 0x40000,
         {{0x8000, 5}, {0x9000, 0x80}, {0xA000, 2}, {0xB006, 77}},
         {{CPU, 0x8000, 240}, {CPU, 0xA000, 16}, {CPU, 0xC000, 40}, {PPU, 0x1800, 77}}},
        {"Sunsoft-3 decodes only where A11 is set", 67, "", 0x20000, 0x20000, {{0xF800, 2}, {0xB800, 7}, {0xB000, 9}, {0xF000, 5}},
         {{CPU, 0x8000, 32}, {CPU, 0xC000, 112}, {PPU, 0x1800, 14}, {PPU, 0x1C00, 15}}},
        {"Sunsoft-4", 68, "", 0x20000, 0x40000, {{0xF000, 0x13}, {0x9000, 5}, {0xC000, 0x7F}},
         {{CPU, 0x8000, 48}, {CPU, 0xC000, 112}, {PPU, 0x0800, 10}, {PPU, 0x0C00, 11}, {PPU, 0x0000, 0}}},
        {"JF-17 loads on a rising bit 7 or bit 6", 72, "", 0x20000, 0x20000, {{0x8002, 0x83}, {0x8002, 0x45}, {0x8002, 0x86}},
         {{CPU, 0x8000, 96}, {CPU, 0xC000, 112}, {PPU, 0x0000, 40}}},
        {"JF-17 ignores a bit that stays set", 72, "", 0x20000, 0x20000, {{0x8002, 0xC1}, {0x8002, 0xC2}},
         {{CPU, 0x8000, 16}, {PPU, 0x0000, 8}}},
        {"VRC3", 73, "", 0x20000, 0, {{0xF000, 5}, {0xE000, 3}}, {{CPU, 0x8000, 80}, {CPU, 0xC000, 112}}},
        {"Irem 77", 77, "", 0x20000, 0x8000, {{0x8002, 0x52}}, {{CPU, 0x8000, 64}, {PPU, 0x0000, 10}, {PPU, 0x0400, 11}}},
        {"NINA-03/06 answers where A8 is set", 79, "", 0x10000, 0x10000, {{0x4100, 0x0B}, {0x4200, 0x00}, {0x8000, 0}},
         {{CPU, 0x8000, 32}, {PPU, 0x0000, 24}}},
        {"X1-017", 82, "", 0x20000, 0x40000, {{0x7EFA, 0x0C}, {0x7EFC, 0x14}, {0x7EF0, 6}, {0x7EF3, 9}},
         {{CPU, 0x8000, 24}, {CPU, 0xC000, 40}, {CPU, 0xE000, 120}, {PPU, 0x0000, 6}, {PPU, 0x0400, 7}, {PPU, 0x1400, 9}}},
        {"X1-017 $7EF6 bit 1 swaps the pattern tables", 82, "", 0x20000, 0x40000, {{0x7EF0, 6}, {0x7EF3, 9}, {0x7EF6, 2}},
         {{PPU, 0x1000, 6}, {PPU, 0x1400, 7}, {PPU, 0x0400, 9}}},
        {"VRC7a second registers on A4", 85, "VRC7a", 0x40000, 0x40000, {{0x8010, 5}, {0x9000, 7}, {0xA010, 33}, {0x8008, 1}},
         {{CPU, 0x8000, 8}, {CPU, 0xA000, 40}, {CPU, 0xC000, 56}, {PPU, 0x0400, 33}}},
        {"VRC7b second registers on A3; $9010 is sound", 85, "VRC7b", 0x40000, 0x40000, {{0x8008, 5}, {0x9010, 7}, {0xD008, 9}},
         {{CPU, 0xA000, 40}, {CPU, 0xC000, 0}, {PPU, 0x1C00, 9}}},
        {"JF-19 switches $C000", 92, "", 0x40000, 0x20000, {{0x8002, 0x89}}, {{CPU, 0x8000, 0}, {CPU, 0xC000, 144}}},
        {"Oeka Kids PRG", 96, "", 0x20000, 0, {{0x8002, 2}}, {{CPU, 0x8000, 64}}},
        {"TAM-S1 fixes the last bank at $8000", 97, "", 0x40000, 0, {{0x8000, 3}, {0xC000, 5}},
         {{CPU, 0x8000, 240}, {CPU, 0xC000, 48}}},
        {"mapper 113", 113, "", 0x40000, 0x20000, {{0x4100, 0x55}}, {{CPU, 0x8000, 64}, {PPU, 0x0000, 104}}},
        {"TQROM: bit 6 picks CHR RAM", 119, "", 0x20000, 0x10000, {{0x8000, 2}, {0x8001, 0x45}},
         {{PPU, 0x1000, 0}}},
        {"JF-11/14", 140, "", 0x20000, 0x20000, {{0x6000, 0x25}}, {{CPU, 0x8000, 64}, {PPU, 0x0000, 40}}},
        {"mapper 153 outer bank", 153, "", 0x80000, 0, {{0x8000, 1}, {0x8008, 2}}, {{CPU, 0x8000, 256 + 32}, {CPU, 0xC000, 256 + 240}}},
        {"Sachen 3015 is NINA-03/06", 146, "", 0x10000, 0x10000, {{0x5F00, 0x0D}}, {{CPU, 0x8000, 32}, {PPU, 0x0000, 40}}},
        {"Karaoke Studio own ROM", 188, "", 0x20000, 0, {{0x8002, 0x13}}, {{CPU, 0x8000, 48}, {CPU, 0xC000, 112}}},
        {"Karaoke Studio expansion ROM", 188, "", 0x40000, 0, {{0x8002, 0x02}}, {{CPU, 0x8000, 160}, {CPU, 0xC000, 112}}},
        {"Karaoke Studio empty slot reads open bus", 188, "", 0x20000, 0, {{0x8002, 0x02}}, {{CPU, 0x8000, 0xFFFF}}},
        {"Sunsoft-1", 184, "", 0x8000, 0x8000, {{0x6000, 0x53}}, {{PPU, 0x0000, 12}, {PPU, 0x1000, 20}}},
        {"Namco 108 (206)", 206, "", 0x20000, 0x10000, {{0x8000, 6}, {0x8001, 5}, {0x8000, 5}, {0x8001, 33}},
         {{CPU, 0x8000, 40}, {CPU, 0xC000, 112}, {PPU, 0x1C00, 33}}},
        {"Namco 175", 210, "", 0x20000, 0x20000, {{0xE800, 4}, {0xB800, 12}}, {{CPU, 0xA000, 32}, {PPU, 0x1C00, 12}}},
        {"Color Dreams: the lockout bits select nothing", 11, "", 0x20000, 0x20000, {{0x8002, 0x5E}},
         {{CPU, 0x8000, 64}, {PPU, 0x0000, 40}}},
        {"BF9093 switches at $C000 only", 71, "BF9093", 0x40000, 0, {{0x8002, 3}, {0xC002, 5}},
         {{CPU, 0x8000, 80}, {CPU, 0xC000, 240}}},
        {"BF9097 has three bank bits", 71, "BF9097", 0x40000, 0, {{0xC002, 0x0D}}, {{CPU, 0x8000, 80}, {CPU, 0xC000, 240}}},
        {"Quattro block and bank", 232, "", 0x40000, 0, {{0x8002, 0x10}, {0xC002, 1}},
         {{CPU, 0x8000, 144}, {CPU, 0xC000, 176}}},
        {"Action 52 chip 3 is the image's third, 16 KB mode", 228, "", 0x180000, 0x80000, {{0x9963, 2}},
         {{CPU, 0x8000, 1104}, {CPU, 0xC000, 1104}, {PPU, 0x0000, 112}}},
        {"Action 52 32 KB mode ignores the page's bit 0", 228, "", 0x180000, 0x80000, {{0x8940, 0}},
         {{CPU, 0x8000, 576}, {CPU, 0xC000, 592}}},
        {"Action 52 chip 2 leaves the bus open", 228, "", 0x180000, 0x80000, {{0x9000, 0}}, {{CPU, 0x8000, 0x8080}}},
        {"PAL-ZZ outer latch closed at power-on", 37, "", 0x40000, 0x40000, {{0x6000, 4}}, {{CPU, 0xE000, 56}}},
        {"PAL-ZZ outer 4: PRG and CHR A17", 37, "", 0x40000, 0x40000, {{0xA001, 0x80}, {0x6000, 4}},
         {{CPU, 0xE000, 248}, {CPU, 0x8000, 128}, {PPU, 0x0000, 128}}},
        {"PAL-ZZ outer 3 forces PRG A16", 37, "", 0x40000, 0x40000, {{0xA001, 0x80}, {0x6000, 3}},
         {{CPU, 0xE000, 120}, {CPU, 0x8000, 64}, {PPU, 0x0000, 0}}},
        {"PAL-ZZ outer 7 is the last 64 KB", 37, "", 0x40000, 0x40000, {{0xA001, 0x80}, {0x6000, 7}},
         {{CPU, 0x8000, 192}, {CPU, 0xE000, 248}}},
        {"PAL-ZZ write-protected RAM keeps the latch", 37, "", 0x40000, 0x40000, {{0xA001, 0xC0}, {0x6000, 4}},
         {{CPU, 0xE000, 56}}},
        {"RAMBO-1 RF at $C000", 64, "", 0x40000, 0x40000, {{0x8000, 0x0F}, {0x8001, 9}},
         {{CPU, 0xC000, 72}, {CPU, 0xE000, 248}}},
        {"RAMBO-1 PRG mode 1: RF at $8000, R6 at $C000", 64, "", 0x40000, 0x40000,
         {{0x8000, 0x4F}, {0x8001, 9}, {0x8000, 0x46}, {0x8001, 3}}, {{CPU, 0x8000, 72}, {CPU, 0xC000, 24}}},
        {"RAMBO-1 K: 1 KB banks with R8/R9", 64, "", 0x40000, 0x40000,
         {{0x8000, 0x20}, {0x8001, 5}, {0x8000, 0x28}, {0x8001, 9}}, {{PPU, 0x0000, 5}, {PPU, 0x0400, 9}}},
        {"RAMBO-1 K with inversion", 64, "", 0x40000, 0x40000, {{0x8000, 0xA8}, {0x8001, 9}}, {{PPU, 0x1400, 9}}},
        {"Study Box: $C000 holds bank 0", 186, "", 0x40000, 0, {{0x4201, 5}}, {{CPU, 0x8000, 80}, {CPU, 0xC000, 0}}},
        {"Study Box registers repeat to $43FF", 186, "", 0x40000, 0, {{0x43FD, 3}, {0x4202, 7}}, {{CPU, 0x8000, 48}}},
    };
    return all;
}

TEST(BoardRegisters, DocumentedBankSwitching)
{
    for (const Case& c : cases()) {
        Cartridge cartridge;
        cartridge.prg = tagged(c.prgSize);
        cartridge.chr = tagged(c.chrSize);
        cartridge.workRamSize = 0x2000;
        std::unique_ptr<Board> board = makeBoard(c.mapper, cartridge, c.variant);
        ASSERT_NE(board, nullptr) << c.name;
        for (const Write& w : c.writes)
            board->cpuWrite(w.address, w.value);
        for (const Expect& e : c.expects) {
            const int got = e.ppu ? chrKilobyteAt(*board, e.address) : prgKilobyteAt(*board, e.address);
            EXPECT_EQ(got, e.kilobyte) << c.name << (e.ppu ? " PPU $" : " CPU $") << std::hex << e.address;
        }
    }
}

std::vector<uint8_t> busView(Board& board)
{
    std::vector<uint8_t> view;
    for (uint32_t a = 0x8000; a <= 0xFFFF; ++a)
        view.push_back(board.cpuRead(static_cast<uint16_t>(a)));
    for (uint32_t a = 0; a < 0x2000; ++a)
        view.push_back(board.ppuRead(static_cast<uint16_t>(a)));
    return view;
}

// The factory switches its boards on; a board that is only constructed shows its chips unbanked,
// which is what an NROM board shows at power-on, so NROM may be built directly.
TEST(BoardRegisters, NromBuiltDirectlyShowsItsPowerOnView)
{
    for (size_t prgSize : {size_t{0x4000}, size_t{0x8000}}) {
        Cartridge cartridge;
        cartridge.prg = tagged(prgSize);
        cartridge.chr = tagged(0x2000);
        NromBoard direct(cartridge);
        EXPECT_TRUE(busView(direct) == busView(*makeBoard(0, cartridge))) << prgSize;
    }
}

// $8010 holds 0x00 in every bank: on a board with bus conflicts the ROM wins every bit and a write of
// 0xFF there selects nothing new; a board that keeps its ROM off the bus takes it.
TEST(BoardRegisters, BusConflictsAndTheWriteWithTheRomByte)
{
    struct Conflict {
        int mapper;
        const char* variant;
        bool conflicts;
    };
    const Conflict boards[] = {
        {2, "", true},      {3, "", true},   {7, "AMROM", true},  {7, "AOROM", false}, {34, "BNROM", true},
        {66, "", true},     {70, "", true},  {72, "", true},      {77, "", true},      {78, "", true},
        {89, "", true},     {92, "", true},  {93, "", true},      {94, "", true},      {96, "", true},
        {152, "", true},    {180, "", true}, {185, "CS0", true},  {188, "", true},     {97, "", false},
    };
    for (const Conflict& b : boards) {
        Cartridge cartridge;
        cartridge.prg = tagged(0x40000);
        for (size_t k = 0x10; k < cartridge.prg.size(); k += 0x400)
            cartridge.prg[k] = 0x00;
        cartridge.chr = b.mapper == 185 ? tagged(0x2000) : tagged(0x20000);
        std::unique_ptr<Board> board = makeBoard(b.mapper, cartridge, b.variant);
        ASSERT_NE(board, nullptr) << b.mapper << " " << b.variant;
        const std::vector<uint8_t> before = busView(*board);
        board->cpuWrite(0x8010, 0xFF);
        EXPECT_EQ(busView(*board) == before, b.conflicts) << "mapper " << b.mapper << " " << b.variant;
    }
}

// Boards with 8 KB of unbanked CHR RAM: each pattern table is its own 4 KB, at power-on and after
// a PRG switch.
TEST(BoardRegisters, ChrRamKeepsThePatternTablesApart)
{
    const std::pair<int, const char*> boards[] = {{2, ""}, {7, "AOROM"}, {34, "BNROM"}, {73, ""},
                                                  {94, ""}, {97, ""},      {180, ""}};
    for (const auto& [mapper, variant] : boards) {
        Cartridge cartridge;
        cartridge.prg = tagged(0x20000);
        std::unique_ptr<Board> board = makeBoard(mapper, cartridge, variant);
        ASSERT_NE(board, nullptr) << mapper;
        for (int write = 0; write < 2; ++write) {
            board->ppuWrite(0x0010, 0x11);
            board->ppuWrite(0x1010, 0x22);
            EXPECT_EQ(board->ppuRead(0x0010), 0x11) << "mapper " << mapper << " write " << write;
            EXPECT_EQ(board->ppuRead(0x1010), 0x22) << "mapper " << mapper << " write " << write;
            board->cpuWrite(0xFFF0, 0xFF);  // the tags' filler: no bus conflict
        }
    }
}

// Mapper 185: the CHR ROM answers only while latch bits 0-1 hold the board's own value.
TEST(BoardRegisters, ChipSelectCnromShowsChrOnlyForItsValue)
{
    Cartridge cartridge;
    cartridge.prg = tagged(0x8000);
    cartridge.chr = tagged(0x2000);
    cartridge.chr[0x0400] = 0x42;
    auto board = makeBoard(185, cartridge, "CS2");
    EXPECT_EQ(board->ppuRead(0x0400), 0x00) << "open bus at power-on: the low byte of the address";
    board->cpuWrite(0x8002, 0x22);
    EXPECT_EQ(board->ppuRead(0x0400), 0x42);
    board->cpuWrite(0x8002, 0x21);
    EXPECT_EQ(board->ppuRead(0x0401), 0x01);
}

TEST(BoardRegisters, Mmc2LatchesFollowTheTilesThePpuFetches)
{
    Cartridge cartridge;
    cartridge.prg = tagged(0x20000);
    cartridge.chr = tagged(0x20000);
    auto board = makeBoard(9, cartridge);
    for (const Write w : {Write{0xB000, 4}, Write{0xC000, 5}, Write{0xD000, 6}, Write{0xE000, 7}})
        board->cpuWrite(w.address, w.value);
    board->ppuRead(0x0FD9);  // not the exact address: MMC2's first latch stays
    EXPECT_EQ(chrKilobyteAt(*board, 0x0000), 20);
    board->ppuRead(0x0FD8);
    EXPECT_EQ(chrKilobyteAt(*board, 0x0000), 16);
    board->ppuRead(0x1FEF);
    EXPECT_EQ(chrKilobyteAt(*board, 0x1000), 28);
    board->ppuRead(0x1FDA);
    EXPECT_EQ(chrKilobyteAt(*board, 0x1000), 24);
}

TEST(BoardRegisters, OekaKidsLatchesTheNametableFetchBank)
{
    Cartridge cartridge;
    cartridge.prg = tagged(0x20000);
    auto board = makeBoard(96, cartridge);
    // Mark each 4 KB bank of the 32 KB CHR RAM through the window that the latch selects.
    for (int outer = 0; outer < 2; ++outer) {
        board->cpuWrite(0x8002, static_cast<uint8_t>(outer << 2));
        for (int inner = 0; inner < 4; ++inner) {
            board->ppuRead(static_cast<uint16_t>(0x2000 | inner << 8));
            board->ppuWrite(0x0000, static_cast<uint8_t>(outer * 4 + inner));
        }
    }
    board->cpuWrite(0x8002, 0);
    board->ppuRead(0x2200);
    board->ppuRead(0x2300);  // still inside $2000-$2FFF: no new latch
    EXPECT_EQ(board->ppuRead(0x0000), 2);
    EXPECT_EQ(board->ppuRead(0x1000), 3) << "$1000 holds bank 3 of the half";
    board->cpuWrite(0x8002, 4);
    board->ppuRead(0x2100);
    EXPECT_EQ(board->ppuRead(0x0000), 5);
    EXPECT_EQ(board->ppuRead(0x1000), 7);
}

TEST(BoardRegisters, X1017OpensEachRamPartByItsOwnKey)
{
    Cartridge cartridge;
    cartridge.prg = tagged(0x20000);
    cartridge.chr = tagged(0x20000);
    cartridge.workRamSize = 0x1400;
    cartridge.battery = true;
    auto board = makeBoard(82, cartridge);
    const uint16_t parts[] = {0x6010, 0x6810, 0x7010};
    const Write keys[] = {{0x7EF7, 0xCA}, {0x7EF8, 0x69}, {0x7EF9, 0x84}};
    for (int open = 0; open < 3; ++open) {
        board->cpuWrite(keys[open].address, keys[open].value);
        for (int part = 0; part < 3; ++part) {
            board->cpuWrite(parts[part], 0x5A);
            // Locked parts read 0: the chip pulls the bus down.
            EXPECT_EQ(board->cpuRead(parts[part]), part == open ? 0x5A : 0) << open << " " << part;
        }
        board->cpuWrite(keys[open].address, 0);
    }
}

TEST(BoardRegisters, WorkRamGates)
{
    struct Gate {
        const char* name;
        int mapper;
        std::vector<Write> open;
    };
    const Gate gates[] = {
        {"MMC3 $A001", 4, {{0xA001, 0x80}}},
        {"MMC1 PRG bit 4 clear", 1, {}},
        {"VRC4 $9002", 21, {{0x9004, 1}}},
        {"SS88006 $9002", 18, {{0x9002, 3}}},
        {"FME-7 command 8", 69, {{0x8000, 8}, {0xA000, 0xC0}}},
        {"Namco 163 $F800", 19, {{0xF800, 0x40}}},
        {"Namco 175 $C000", 210, {{0xC000, 1}}},
        {"MMC5 $5102/$5103", 5, {{0x5102, 2}, {0x5103, 1}}},
        {"LZ93D50 $800D", 153, {{0x800D, 0x20}}},
        {"Sunsoft-4 $F000 bit 4", 68, {{0xF000, 0x10}}},
        {"VRC6 $B003 bit 7", 24, {{0xB003, 0x80}}},
        {"VRC7 $E000 bit 7", 85, {{0xE000, 0x80}}},
        {"X1-017 key $CA in $7EF7", 82, {{0x7EF7, 0xCA}}},
    };
    for (const Gate& g : gates) {
        Cartridge cartridge;
        cartridge.prg = tagged(0x40000);
        cartridge.chr = g.mapper == 153 ? std::vector<uint8_t>{} : tagged(0x20000);
        cartridge.workRamSize = 0x2000;
        cartridge.battery = true;
        auto board = makeBoard(g.mapper, cartridge);
        board->cpuWrite(0x6123, 0x5A);
        const bool lockedBefore = board->cpuRead(0x6123) != 0x5A;
        for (const Write& w : g.open)
            board->cpuWrite(w.address, w.value);
        board->cpuWrite(0x6123, 0x5A);
        EXPECT_EQ(board->cpuRead(0x6123), 0x5A) << g.name;
        if (g.mapper != 1 && g.mapper != 5) {
            EXPECT_TRUE(lockedBefore) << g.name << " should power on locked";
        }
    }
}

TEST(BoardRegisters, EveryModelledMapperBuilds)
{
    for (int mapper : modelledMappers()) {
        for (const std::string& variant : boardVariants(mapper)) {
            Cartridge cartridge;
            cartridge.prg = tagged(0x20000);
            cartridge.chr = tagged(0x20000);
            EXPECT_NE(makeBoard(mapper, cartridge, variant), nullptr) << mapper << " " << variant;
        }
    }
    EXPECT_EQ(makeBoard(255, Cartridge{}), nullptr);
    EXPECT_EQ(makeBoard(4, Cartridge{}, "no such wiring"), nullptr);
}

} // namespace
