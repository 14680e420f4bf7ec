// Sachen's discrete boards.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// SA-008-A (148, also Tengen 800008): one latch at $8000-$FFFF, bit 3 the 32 KB PRG bank and bits 0-2
// the 8 KB CHR bank. Discrete logic: the latch receives the written value ANDed with the ROM byte.
class Sachen148Board : public BankedBoard {
public:
    explicit Sachen148Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000) {
            value = withBusConflict(address, value);
            mapPrg32((value >> 3) & 0x01);
            mapChr8(value & 0x07);
        }
    }
};

} // namespace devsim
