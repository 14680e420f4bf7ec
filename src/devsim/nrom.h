// NROM (mapper 0): 16 or 32 KB PRG at $8000 (16 KB appears twice), 8 KB CHR ROM or RAM, no
// registers; the optional work RAM at $6000 models the family boards that carry one.
#pragma once

#include <vector>

#include "devsim/banked_board.h"

namespace devsim {

class NromBoard : public BankedBoard {
public:
    explicit NromBoard(Cartridge cartridge) : BankedBoard(std::move(cartridge)) {}
    NromBoard(std::vector<uint8_t> prg, std::vector<uint8_t> chr, size_t workRamSize = 0, bool battery = true)
        : NromBoard(Cartridge{std::move(prg), std::move(chr), 8192, workRamSize, battery})
    {
    }

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t, uint8_t) override {}
};

} // namespace devsim
