// Irem's G-101 and H3001 and its discrete boards (77, IF-12, TAM-S1).
#pragma once

#include "devsim/discrete_latch_board.h"

namespace devsim {

// Irem G-101 (32): PRG registers at $8000 and $A000, the swap mode in $9000 bit 1, eight 1 KB CHR
// banks at $B000-$B007.
class IremG101Board : public BankedBoard {
public:
    explicit IremG101Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void applyPrg();
    uint8_t prg0_ = 0;
    bool swapped_ = false;
};

// H3001 (65): $8000 an 8 KB PRG bank at $8000 (at $C000 when $9000 bit 7 is set; the other of the
// two holds the second-last bank), $A000 the bank at $A000, $B000-$B007 eight 1 KB CHR banks. The
// documentation says $A000 powers on as 1 and games rely on it.
class IremH3001Board : public BankedBoard {
public:
    explicit IremH3001Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void applyPrg();
    uint8_t prg0_ = 0;
    bool swapped_ = false;
};

// Irem 77: a latch at $8000-$FFFF with bus conflicts, bits 0-3 the 32 KB PRG bank, bits 4-7 the 2 KB CHR ROM bank at PPU
// $0000-$07FF. PPU $0800-$1FFF is RAM on the board.
class Irem77Board : public DiscreteLatchBoard {
public:
    explicit Irem77Board(Cartridge c) : DiscreteLatchBoard(std::move(c)), chrRam_(0x1800, 0) {}

    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;

protected:
    void latch(uint8_t value) override
    {
        mapPrg32(value & 0x0F);
        mapChr2(0, value >> 4);
    }

private:
    std::vector<uint8_t> chrRam_;
};

// IF-12 (78), and Jaleco's JF-16, which differs only in the mirroring: a latch at $8000-$FFFF with
// bus conflicts, PRG bits 0-2, CHR bits 4-7, bit 3 the mirroring.
class IremIf12Board : public DiscreteLatchBoard {
public:
    explicit IremIf12Board(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override { mapSwitchedLowHalf(value & 7, value >> 4); }
};

// TAM-S1 (97): a register at $8000-$BFFF whose bits 0-4 select the 16 KB PRG bank at $C000; $8000
// holds the last bank. CHR RAM.
class IremTamS1Board : public BankedBoard {
public:
    explicit IremTamS1Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg16(0, -1);
        mapPrg16(1, 0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000 && address < 0xC000)
            mapPrg16(1, value & 0x1F);
    }
};

} // namespace devsim
