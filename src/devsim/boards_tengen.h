// Tengen's RAMBO-1 (64): MMC3's bank select and data pair at $8000/$8001 (even/odd) with sixteen
// register numbers. R0/R1 are 2 KB CHR banks at $0000/$0800, or with K (select bit 5) 1 KB banks at
// $0000/$0800 joined by R8/R9 at $0400/$0C00; R2-R5 1 KB banks at $1000-$1C00; select bit 7 swaps
// the pattern tables. R6, R7 and RF are 8 KB PRG banks at $8000, $A000 and $C000, or with select bit
// 6 RF, R7 and R6; $E000 holds the last bank. Mirroring and the IRQ counter do not touch the
// memories, and there is no work RAM. The chip's registers are not initialised at power-on; the
// model starts them laid out in order, as a script has to leave them.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

class TengenRambo1Board : public BankedBoard {
public:
    explicit TengenRambo1Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void apply();

    uint8_t select_ = 0;
    uint8_t bank_[16] = {};
};

} // namespace devsim
