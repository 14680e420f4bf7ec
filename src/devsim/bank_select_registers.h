// The register file of MMC3 and Namco 108: a bank select at $8000 (even addresses) names one of the
// eight bank registers R0-R7, and the bank data at $8001 (odd) loads it. R0/R1 are 2 KB CHR banks,
// R2-R5 1 KB CHR banks, R6/R7 8 KB PRG banks. What the select's upper bits do is the board's affair.
#pragma once

#include <cstdint>

namespace devsim {

class BankSelectRegisters {
public:
    void powerOn() { *this = BankSelectRegisters(); }

    // False for a write outside $8000-$9FFF, which is not the register file's.
    bool write(uint16_t address, uint8_t value)
    {
        if ((address & 0xE000) != 0x8000)
            return false;
        if (address & 1)
            bank_[select_ & 7] = value;
        else
            select_ = value;
        return true;
    }

    uint8_t select() const { return select_; }
    uint8_t bank(int r) const { return bank_[r & 7]; }

private:
    uint8_t select_ = 0;
    uint8_t bank_[8] = {0, 2, 4, 5, 6, 7, 0, 1};
};

} // namespace devsim
