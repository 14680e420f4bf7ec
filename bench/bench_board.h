// The benchmarks' board for the largest dump the settings allow: a register at $8000 picks the
// 32 KB PRG bank, one at $8001 the 8 KB CHR bank (banked_dump.nut drives it).
#pragma once

#include <cstdint>
#include <vector>

#include "devsim/board.h"

namespace benchsupport {

constexpr uint32_t kPrgSize = 2048 * 1024;
constexpr uint32_t kChrSize = 1024 * 1024;

class LargestBoard : public devsim::Board {
public:
    LargestBoard() : prg_(kPrgSize), chr_(kChrSize)
    {
        uint32_t x = 12345;
        for (auto* memory : {&prg_, &chr_})
            for (uint8_t& byte : *memory) {
                x = x * 1103515245u + 12345u;
                byte = static_cast<uint8_t>(x >> 16);
            }
    }

    uint8_t cpuRead(uint16_t address) override
    {
        return address >= 0x8000 ? prg_[prgBank_ * 0x8000u + (address - 0x8000u)] : 0xFF;
    }
    void cpuWrite(uint16_t address, uint8_t value) override
    {
        if (address == 0x8000)
            prgBank_ = value % (kPrgSize / 0x8000);
        else if (address == 0x8001)
            chrBank_ = value % (kChrSize / 0x2000);
    }
    uint8_t ppuRead(uint16_t address) override { return address < 0x2000 ? chr_[chrBank_ * 0x2000u + address] : 0xFF; }
    void ppuWrite(uint16_t, uint8_t) override {}

private:
    std::vector<uint8_t> prg_;
    std::vector<uint8_t> chr_;
    uint32_t prgBank_ = 0;
    uint32_t chrBank_ = 0;
};

} // namespace benchsupport
