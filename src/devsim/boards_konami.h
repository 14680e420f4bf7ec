// Konami's VRC1, VRC2/VRC4, VRC3, VRC6 and VRC7.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// VRC1 (75): three 8 KB PRG banks, two 4 KB CHR banks whose fifth bit sits in $9000.
class Vrc1Board : public BankedBoard {
public:
    explicit Vrc1Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void applyChr();
    uint8_t chrLow_[2] = {};
    uint8_t chrHigh_ = 0;
};

// VRC2 and VRC4 (21, 22, 23, 25). Each variant wires two CPU address lines to the chip's register
// select inputs; lineLow and lineHigh name them (A0 = 0). VRC2a ignores the low bit of each CHR
// bank. VRC4 adds a PRG swap mode and a work RAM enable in $9002.
class Vrc24Board : public BankedBoard {
public:
    Vrc24Board(Cartridge c, bool vrc4, int lineLow, int lineHigh, bool chrHalved)
        : BankedBoard(std::move(c)), vrc4_(vrc4), lineLow_(lineLow), lineHigh_(lineHigh), chrHalved_(chrHalved) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void apply();

    bool vrc4_;
    int lineLow_;
    int lineHigh_;
    bool chrHalved_;
    uint8_t prg0_ = 0;
    uint8_t prg1_ = 0;
    bool swapped_ = false;
    uint16_t chrReg_[8] = {};
};

// VRC3 (73): $F000 bits 0-2 select the 16 KB PRG bank at $8000, the last bank is fixed at $C000;
// $8000-$E000 are the cycle counter. CHR RAM, and 8 KB of work RAM that is always on.
class Vrc3Board : public BankedBoard {
public:
    explicit Vrc3Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg16(0, 0);
        mapPrg16(1, -1);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if ((address & 0xF000) == 0xF000)
            mapPrg16(0, value & 0x07);
    }
};

// VRC6 (24, 26): $8000 the 16 KB PRG bank at $8000, $C000 the 8 KB bank at $C000 (the last fixed at
// $E000), $D000-$D003 and $E000-$E003 eight CHR registers, $B003 bits 0-1 the CHR layout and bit 7
// the work RAM enable. 26 swaps A0 and A1 (swapLines). The CHR layouts follow the read-back table
// published for $B003 with bit 5 clear: 0 eight 1 KB banks; 1 registers 0-3 each fill 2 KB; 2 and 3
// registers 0-3 as 1 KB banks at $0000 and registers 4-5 each fill 2 KB at $1000.
class Vrc6Board : public BankedBoard {
public:
    Vrc6Board(Cartridge c, bool swapLines) : BankedBoard(std::move(c)), swapLines_(swapLines) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void applyChr();
    bool swapLines_;
    uint8_t chrReg_[8] = {};
    int layout_ = 0;
};

// VRC7 (85): $8000/$8010/$9000 the 8 KB PRG banks at $8000-$C000 (the last fixed at $E000),
// $A000-$D010 eight 1 KB CHR banks, $E000 bit 7 the work RAM enable; $9010/$9030 are the sound chip.
// The second register of each pair answers on A4 (VRC7a, selectLine 4) or A3 (VRC7b, 3).
class Vrc7Board : public BankedBoard {
public:
    Vrc7Board(Cartridge c, int selectLine) : BankedBoard(std::move(c)), selectLine_(selectLine) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    int selectLine_;
};

} // namespace devsim
