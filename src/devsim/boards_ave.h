// American Video Entertainment's NINA boards, and the Sachen board that copies one of them.
#pragma once

#include "devsim/discrete_latch_board.h"

namespace devsim {

// The NINA boards with one register at $4100-$5FFF, wherever A8 is set, out of the ROM's way (no bus
// conflicts). It powers on as 0.
class NinaLatchBoard : public DiscreteLatchBoard {
protected:
    using DiscreteLatchBoard::DiscreteLatchBoard;

    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x4100 && address < 0x6000 && (address & 0x0100))
            latch(value);
    }
};

// NINA-03/06 (79) and the functionally identical Sachen 3015 (146): bit 3 the 32 KB PRG bank, bits
// 0-2 the 8 KB CHR bank.
class Nina03Board : public NinaLatchBoard {
public:
    explicit Nina03Board(Cartridge c) : NinaLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override
    {
        mapPrg32((value >> 3) & 1);
        mapChr8(value & 7);
    }
};

// The NINA multicart (113): bits 3-5 the 32 KB PRG bank, bits 0-2 the CHR bank with bit 6 as its
// bit 3, bit 7 mirroring.
class NinaMulticartBoard : public NinaLatchBoard {
public:
    explicit NinaMulticartBoard(Cartridge c) : NinaLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override
    {
        mapPrg32((value >> 3) & 7);
        mapChr8((value & 7) | ((value >> 3) & 8));
    }
};

// NINA-001 (34): $7FFD bit 0 the 32 KB PRG bank, $7FFE/$7FFF the 4 KB CHR banks at $0000/$1000; its
// 8 KB of work RAM at $6000 also takes the writes to the registers.
class Nina001Board : public BankedBoard {
public:
    explicit Nina001Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr4(0, 0);
        mapChr4(1, 0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address == 0x7FFD)
            mapPrg32(value & 1);
        if (address == 0x7FFE || address == 0x7FFF)
            mapChr4(address & 1 ? 1 : 0, value & 0x0F);
    }
};

} // namespace devsim
