// Color Dreams' board (11): one 74LS377 latch at $8000-$FFFF with the ROM on the data bus while it is
// written (bus conflicts). Bits 0-1 the 32 KB PRG bank, bits 4-7 the 8 KB CHR bank; bits 2-3 drive
// the lockout defeat and select nothing.
#pragma once

#include "devsim/discrete_latch_board.h"

namespace devsim {

class ColorDreamsBoard : public DiscreteLatchBoard {
public:
    explicit ColorDreamsBoard(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override
    {
        mapPrg32(value & 0x03);
        mapChr8(value >> 4);
    }
};

} // namespace devsim
