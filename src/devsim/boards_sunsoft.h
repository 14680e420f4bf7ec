// Sunsoft's boards: Sunsoft-1, the Sunsoft-2 latch on its two boards, Sunsoft-3, Sunsoft-4 and FME-7.
#pragma once

#include "devsim/discrete_latch_board.h"

namespace devsim {

// Sunsoft-1 (184): a latch at $6000-$7FFF with a 4 KB CHR bank for each pattern table.
class Sunsoft1Board : public BankedBoard {
public:
    explicit Sunsoft1Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr4(0, 0);
        mapChr4(1, 0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x6000 && address < 0x8000) {
            mapChr4(0, value & 0x07);
            mapChr4(1, (value >> 4) & 0x07);
        }
    }
};

// Sunsoft-2 on the Sunsoft-3 board (89): PRG bits 4-6, CHR bits 0-2 with bit 7 as CHR bit 3.
class Sunsoft2On3Board : public DiscreteLatchBoard {
public:
    explicit Sunsoft2On3Board(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override { mapSwitchedLowHalf((value >> 4) & 7, (value & 7) | ((value & 0x80) >> 4)); }
};

// Sunsoft-2 on the Sunsoft-3R board (93): PRG bits 4-6; bit 0 enables the CHR RAM.
class Sunsoft2On3RBoard : public DiscreteLatchBoard {
public:
    explicit Sunsoft2On3RBoard(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;

protected:
    void latch(uint8_t value) override
    {
        chrEnabled_ = value & 1;
        mapSwitchedLowHalf((value >> 4) & 7, 0);
    }

private:
    bool chrEnabled_ = false;
};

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

// Sunsoft FME-7 (69): a command register at $8000 and its parameter at $A000. Commands 0-7 are 1 KB
// CHR banks, 8 is the $6000 window (bit 6 RAM instead of ROM, bit 7 RAM enable), 9-B the 8 KB PRG
// banks at $8000-$C000.
class SunsoftFme7Board : public BankedBoard {
public:
    explicit SunsoftFme7Board(Cartridge c) : BankedBoard(std::move(c)) {}

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    uint8_t command_ = 0;
    uint8_t window6000_ = 0;
};

} // namespace devsim
