// Taito's TC0190 / TC0690, X1-005 and X1-017.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// TC0190 (33) and TC0690 (48): $8000/$8001 PRG 8 KB banks, $8002/$8003 2 KB CHR banks, $A000-$A003
// 1 KB CHR banks. On the TC0190 bit 6 of $8000 is the mirroring; the TC0690 moves the mirroring to
// $E000 and adds a scanline counter at $C000, neither of which touches the memories.
class TaitoTc0190Board : public BankedBoard {
public:
    explicit TaitoTc0190Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;
};

// X1-005 (80, 207): registers at $7EF0-$7EFF and 128 bytes of battery RAM at $7F00-$7FFF (seen
// twice), opened by writing $A3 to $7EF8. On 207 bit 7 of the 2 KB CHR registers is mirroring.
class TaitoX1005Board : public BankedBoard {
public:
    TaitoX1005Board(Cartridge c, bool mirroringInChr) : BankedBoard(std::move(c)), mirroringInChr_(mirroringInChr) {}

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t, uint8_t) override {}

private:
    bool mirroringInChr_;
    bool ramOpen_ = false;
};

// X1-017 (82): registers at $7EF0-$7EFF. $7EF0/$7EF1 2 KB CHR banks (in 1 KB units, bit 0 ignored),
// $7EF2-$7EF5 1 KB CHR banks, $7EF6 bit 1 swaps the two pattern tables, $7EFA-$7EFC bits 2-5 the
// 8 KB PRG banks at $8000-$C000. Its 5 KB of battery RAM at $6000-$73FF opens in three parts, each
// by its own key: $CA in $7EF7 ($6000-$67FF), $69 in $7EF8 ($6800-$6FFF), $84 in $7EF9 ($7000-$73FF).
// Pull-downs in the chip make every unanswered read 0.
class TaitoX1017Board : public BankedBoard {
public:
    explicit TaitoX1017Board(Cartridge c) : BankedBoard(std::move(c)) {}

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t, uint8_t) override {}

private:
    void applyChr();
    int ramPart(uint16_t address) const;
    uint8_t chrReg_[6] = {};
    bool swapped_ = false;
    bool ramOpen_[3] = {};
};

} // namespace devsim
