// The discrete boards whose one register is a latch, cleared at power-on. Each board says what its
// latch bits select. By default the latch sits at $8000-$FFFF with the ROM left on the data bus while
// it is written, so it takes the written value ANDed with the ROM byte there (bus conflicts); a board
// that decodes its latch elsewhere says where.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

class DiscreteLatchBoard : public BankedBoard {
protected:
    using BankedBoard::BankedBoard;

    virtual void latch(uint8_t value) = 0;

    void reset() override { latch(0); }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000)
            latch(withBusConflict(address, value));
    }

    // The layout most of them share: a 16 KB PRG bank at $8000, the last bank fixed at $C000, and
    // an 8 KB CHR bank.
    void mapSwitchedLowHalf(int prgBank, int chrBank)
    {
        mapPrg16(0, prgBank);
        mapPrg16(1, -1);
        mapChr8(chrBank);
    }
};

} // namespace devsim
