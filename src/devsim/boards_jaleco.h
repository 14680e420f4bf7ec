// Jaleco's SS88006 and its discrete latch boards (JF-11/14, JF-13, JF-17/19, and the 74x139 board of 87).
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// SS88006 (18): PRG and CHR bank numbers written a nibble at a time; $9002 opens the work RAM
// (bit 0) and its writes (bit 1).
class JalecoSs88006Board : public BankedBoard {
public:
    explicit JalecoSs88006Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void apply();
    uint8_t prgReg_[3] = {};
    uint8_t chrReg_[8] = {};
};

// The latch boards with their latch at $6000-$7FFF, where the ROM is not selected, so without bus
// conflicts. They power on at bank 0.
class JalecoLatchBoard : public BankedBoard {
protected:
    using BankedBoard::BankedBoard;

    virtual void latch(uint16_t address, uint8_t value) = 0;

    void reset() override
    {
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x6000 && address < 0x8000)
            latch(address, value);
    }
};

// JF-11 and JF-14 (140): PRG bits 4-5 the 32 KB bank, CHR bits 0-3 the 8 KB bank.
class JalecoJf11Board : public JalecoLatchBoard {
public:
    explicit JalecoJf11Board(Cartridge c) : JalecoLatchBoard(std::move(c)) {}

protected:
    void latch(uint16_t, uint8_t value) override
    {
        mapPrg32((value >> 4) & 3);
        mapChr8(value & 0x0F);
    }
};

// JF-13 (86): PRG bits 4-5, CHR bits 0-1 and bit 6 as CHR bit 2; $7000-$7FFF is the sound chip.
class JalecoJf13Board : public JalecoLatchBoard {
public:
    explicit JalecoJf13Board(Cartridge c) : JalecoLatchBoard(std::move(c)) {}

protected:
    void latch(uint16_t address, uint8_t value) override
    {
        if (address >= 0x7000)
            return;
        mapPrg32((value >> 4) & 3);
        mapChr8((value & 3) | ((value >> 4) & 4));
    }
};

// The 74x139 board of 87: CHR only, the 8 KB bank with bits 0 and 1 swapped.
class Jaleco74139Board : public JalecoLatchBoard {
public:
    explicit Jaleco74139Board(Cartridge c) : JalecoLatchBoard(std::move(c)) {}

protected:
    void latch(uint16_t, uint8_t value) override { mapChr8(((value & 1) << 1) | ((value >> 1) & 1)); }
};

// JF-17 (72) and JF-19 (92): a latch at $8000-$FFFF whose bits 0-3 are loaded into the 16 KB PRG
// bank when bit 7 rises from 0 to 1 between two writes, and into the 8 KB CHR bank when bit 6 does.
// 72 switches $8000 and fixes the last bank at $C000; 92 fixes the first bank at $8000 and switches
// $C000. Bits 4-5 drive the speech chip. The latch is a 74161 with bus conflicts.
class JalecoJf17Board : public BankedBoard {
public:
    JalecoJf17Board(Cartridge c, bool switchesHighHalf) : BankedBoard(std::move(c)), high_(switchesHighHalf) {}

protected:
    void reset() override
    {
        last_ = 0;
        mapPrg16(high_ ? 0 : 1, high_ ? 0 : -1);
        mapPrg16(high_ ? 1 : 0, 0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address < 0x8000)
            return;
        value = withBusConflict(address, value);
        const uint8_t rising = static_cast<uint8_t>(value & ~last_);
        if (rising & 0x80)
            mapPrg16(high_ ? 1 : 0, value & 0x0F);
        if (rising & 0x40)
            mapChr8(value & 0x0F);
        last_ = value;
    }

private:
    bool high_;
    uint8_t last_ = 0;
};

} // namespace devsim
