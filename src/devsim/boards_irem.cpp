#include "devsim/boards_irem.h"

namespace devsim {

// --- Irem G-101 ----------------------------------------------------------------------------------

void IremG101Board::reset()
{
    prg0_ = 0;
    swapped_ = false;
    mapPrg8(1, 0);
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, 0);
    applyPrg();
}

void IremG101Board::applyPrg()
{
    mapPrg8(swapped_ ? 2 : 0, prg0_);
    mapPrg8(swapped_ ? 0 : 2, -2);
    mapPrg8(3, -1);
}

void IremG101Board::writeRegister(uint16_t address, uint8_t value)
{
    switch (address & 0xF000) {
    case 0x8000: prg0_ = value & 0x1F; applyPrg(); break;
    case 0x9000: swapped_ = (value & 0x02) != 0; applyPrg(); break;
    case 0xA000: mapPrg8(1, value & 0x1F); break;
    case 0xB000: mapChr1(address & 7, value); break;
    default: break;
    }
}

void IremH3001Board::reset()
{
    prg0_ = 0;
    swapped_ = false;
    mapPrg8(1, 1);
    mapPrg8(3, -1);
    applyPrg();
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, 0);
}

void IremH3001Board::writeRegister(uint16_t address, uint8_t value)
{
    switch (address & 0xF007) {
    case 0x8000: prg0_ = value; applyPrg(); break;
    case 0x9000: swapped_ = (value & 0x80) != 0; applyPrg(); break;
    case 0xA000: mapPrg8(1, value); break;
    default:
        if ((address & 0xF000) == 0xB000)
            mapChr1(address & 7, value);
        break;  // $9001 mirroring, $9003-$9006 the cycle counter
    }
}

void IremH3001Board::applyPrg()
{
    mapPrg8(swapped_ ? 2 : 0, prg0_);
    mapPrg8(swapped_ ? 0 : 2, -2);
}

uint8_t Irem77Board::ppuRead(uint16_t address)
{
    if (address >= 0x0800 && address < 0x2000)
        return chrRam_[address - 0x0800u];
    return BankedBoard::ppuRead(address);
}

void Irem77Board::ppuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0x0800 && address < 0x2000)
        chrRam_[address - 0x0800u] = value;
}

} // namespace devsim
