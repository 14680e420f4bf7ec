// Jaleco's SS88006 and its discrete latch boards (JF-11/14, JF-13, and the 74x139 board of 87).
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// SS88006 (18): PRG and CHR bank numbers written a nibble at a time; $9002 opens the work RAM
// (bit 0) and its writes (bit 1).
class JalecoSs88006Board : public BankedBoard {
public:
    explicit JalecoSs88006Board(Cartridge c) : BankedBoard(std::move(c)) { powerOn(); }

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void apply();
    uint8_t prg_[3] = {};
    uint8_t chr_[8] = {};
};

// A latch at $6000-$7FFF that selects a 32 KB PRG bank and an 8 KB CHR bank.
//   140 (JF-11/14): PRG bits 4-5, CHR bits 0-3.
//   86 (JF-13):     PRG bits 4-5, CHR bits 0-1 and bit 6 as CHR bit 2; $7000-$7FFF is the sound chip.
//   87:             CHR only, with bits 0 and 1 swapped.
class JalecoLatchBoard : public BankedBoard {
public:
    enum class Kind { Jf11, Jf13, Swapped87 };
    JalecoLatchBoard(Cartridge c, Kind kind) : BankedBoard(std::move(c)), kind_(kind) { powerOn(); }

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    Kind kind_;
};

} // namespace devsim
