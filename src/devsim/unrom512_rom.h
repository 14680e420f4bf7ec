// UNROM 512 (30) built without the flash wiring: a PRG ROM (or a flash chip whose write enable is
// not wired) stays on the data bus while the latch at $8000-$FFFF is written, so the latch takes
// the value ANDed with the ROM byte there. Bits 0-4 select the 16 KB PRG bank at $8000 (the last
// bank is fixed at $C000), bits 5-6 the 8 KB bank of the 32 KB CHR RAM, bit 7 the one-screen page.
#pragma once

#include <utility>

#include "devsim/discrete_latch_board.h"

namespace devsim {

class Unrom512RomBoard : public DiscreteLatchBoard {
public:
    explicit Unrom512RomBoard(Cartridge c) : DiscreteLatchBoard(withChrRam(std::move(c))) {}

protected:
    void latch(uint8_t value) override { mapSwitchedLowHalf(value & 0x1F, (value >> 5) & 0x03); }

private:
    static Cartridge withChrRam(Cartridge c)
    {
        if (c.chr.empty())
            c.chrRamSize = 0x8000;
        return c;
    }
};

} // namespace devsim
