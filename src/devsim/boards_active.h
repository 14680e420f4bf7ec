// Active Enterprises' board of Action 52 and Cheetahmen II (228). A write to $8000-$FFFF latches its
// address and the data's low two bits: A13 mirroring, A11-A12 one of four 512 KB PRG chip selects
// (Action 52 fills 0, 1 and 3; chip 2 leaves the bus open), A6-A10 the 16 KB PRG bank in the chip,
// A5 16 KB mode (that bank at $8000 and $C000; otherwise the even bank of its pair at $8000 and the
// odd one at $C000), A0-A3 and D0-D1 the 8 KB CHR bank. Only two data bits are latched, and no
// document gives the board bus conflicts. The games expect the latch cleared at power-on.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

class ActiveEnterprisesBoard : public BankedBoard {
public:
    explicit ActiveEnterprisesBoard(Cartridge c) : BankedBoard(std::move(c)) {}

    uint8_t cpuRead(uint16_t address) override
    {
        if (address >= 0x8000 && chip_ == 2)
            return cpuOpenBus(address);
        return BankedBoard::cpuRead(address);
    }

protected:
    void reset() override { writeRegister(0x8000, 0); }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address < 0x8000)
            return;
        chip_ = (address >> 11) & 3;
        // The image holds the filled chips in order: chip 3 is its third 512 KB.
        const int bank = (chip_ == 3 ? 2 : chip_) * 32 + ((address >> 6) & 0x1F);
        const bool sixteen = address & 0x20;
        mapPrg16(0, sixteen ? bank : bank & ~1);
        mapPrg16(1, sixteen ? bank : bank | 1);
        mapChr8(((address & 0x0F) << 2) | (value & 0x03));
    }

private:
    int chip_ = 0;
};

} // namespace devsim
