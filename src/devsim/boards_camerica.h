// Camerica / Codemasters boards: the BF9093 and BF9097 (71) and the BF9096 of the Quattro carts (232),
// all with 8 KB of CHR RAM. Their latches stay at 0 until written; the documentation leaves open
// whether the ROM is off the bus while they are written, so the models take the written value ANDed
// with the ROM byte, which a script that writes where the ROM holds its value survives either way.
// $E000-$FFFF also drives the lockout defeat's stun latch with A0, which selects nothing here.
#pragma once

#include "devsim/discrete_latch_board.h"

namespace devsim {

// BF9093 / BF9097 (71): $C000-$FFFF selects the 16 KB bank at $8000, the last bank fixed at $C000.
// The BF9097 (Fire Hawk) implements three bank bits and a one-screen page in bit 4 of $8000-$9FFF.
class CamericaBoard : public DiscreteLatchBoard {
public:
    CamericaBoard(Cartridge c, bool oneScreen) : DiscreteLatchBoard(std::move(c)), oneScreen_(oneScreen) {}

    // The nametable page of the BF9097's one-screen mirroring (0 on the BF9093).
    int screenPage() const { return page_; }

protected:
    void reset() override
    {
        page_ = 0;
        latch(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0xC000)
            latch(withBusConflict(address, value));
        else if (oneScreen_ && address >= 0x8000 && address < 0xA000)
            page_ = (withBusConflict(address, value) >> 4) & 1;
    }
    void latch(uint8_t value) override { mapSwitchedLowHalf(value & (oneScreen_ ? 0x07 : 0x0F), 0); }

private:
    bool oneScreen_;
    int page_ = 0;
};

// BF9096 (232): $8000-$BFFF bits 3-4 select a 64 KB block, $C000-$FFFF bits 0-1 the 16 KB bank of it
// at $8000; $C000 shows the block's last bank.
class CamericaQuattroBoard : public BankedBoard {
public:
    explicit CamericaQuattroBoard(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        block_ = inner_ = 0;
        apply();
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0xC000)
            inner_ = withBusConflict(address, value) & 0x03;
        else if (address >= 0x8000)
            block_ = (withBusConflict(address, value) >> 3) & 0x03;
        apply();
    }

private:
    void apply()
    {
        mapPrg16(0, block_ * 4 + inner_);
        mapPrg16(1, block_ * 4 + 3);
        mapChr8(0);
    }

    int block_ = 0;
    int inner_ = 0;
};

} // namespace devsim
