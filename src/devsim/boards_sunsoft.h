// Sunsoft-3 and Sunsoft-4. Sunsoft-1, -2 and FME-7 live in boards_misc.h.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// Sunsoft-3 (67): registers where A11 is set: $8800/$9800/$A800/$B800 the 2 KB CHR banks at
// $0000-$1800, $F800 the 16 KB PRG bank at $8000 (the last bank fixed at $C000); $C800-$E800 are
// the cycle counter and mirroring.
class Sunsoft3Board : public BankedBoard {
public:
    explicit Sunsoft3Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg16(0, 0);
        mapPrg16(1, -1);
        for (int slot = 0; slot < 4; ++slot)
            mapChr2(slot, 0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address < 0x8000 || !(address & 0x0800))
            return;
        const int reg = (address >> 12) & 7;
        if (reg < 4)
            mapChr2(reg, value);
        else if (reg == 7)
            mapPrg16(0, value & 0x0F);
    }
};

// Sunsoft-4 (68): $8000/$9000/$A000/$B000 the 2 KB CHR banks, $C000/$D000 the CHR ROM banks that
// can stand in for the nametables (enabled by $E000 bit 4), $F000 bits 0-3 the 16 KB PRG bank at
// $8000 and bit 4 the work RAM enable. The nametable banks do not touch the pattern tables.
class Sunsoft4Board : public BankedBoard {
public:
    explicit Sunsoft4Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg16(0, 0);
        mapPrg16(1, -1);
        for (int slot = 0; slot < 4; ++slot)
            mapChr2(slot, 0);
        ramReadable_ = ramWritable_ = false;
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address < 0x8000)
            return;
        const int reg = (address >> 12) & 7;
        if (reg < 4) {
            mapChr2(reg, value);
        } else if (reg == 7) {
            mapPrg16(0, value & 0x0F);
            ramReadable_ = ramWritable_ = (value & 0x10) != 0;
        }
    }
};

} // namespace devsim
