// Konami's VRC1 and VRC2/VRC4.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// VRC1 (75): three 8 KB PRG banks, two 4 KB CHR banks whose fifth bit sits in $9000.
class Vrc1Board : public BankedBoard {
public:
    explicit Vrc1Board(Cartridge c) : BankedBoard(std::move(c)) { powerOn(); }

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
        : BankedBoard(std::move(c)), vrc4_(vrc4), lineLow_(lineLow), lineHigh_(lineHigh), chrHalved_(chrHalved)
    {
        powerOn();
    }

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
    uint16_t chr_[8] = {};
};

} // namespace devsim
