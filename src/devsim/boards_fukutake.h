// Fukutake Shoten's Study Box (186): registers at $4200-$43FF (A0-A1 pick one). $4201 bits 0-3 select
// the 16 KB PRG bank at $8000, $C000 holds bank 0; $4200 bits 6-7 select the 8 KB bank of its 32 KB
// work RAM at $6000 (no battery). CHR is 8 KB of RAM. The registers are taken as 0 at power-on.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

class StudyBoxBoard : public BankedBoard {
public:
    explicit StudyBoxBoard(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        ramBank_ = 0;
        mapPrg16(0, 0);
        mapPrg16(1, 0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if ((address & 0xFE03) == 0x4200)
            ramBank_ = value >> 6;
        else if ((address & 0xFE03) == 0x4201)
            mapPrg16(0, value & 0x0F);
    }
};

} // namespace devsim
