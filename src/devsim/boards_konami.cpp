#include "devsim/boards_konami.h"

namespace devsim {

void Vrc1Board::reset()
{
    for (int slot = 0; slot < 3; ++slot)
        mapPrg8(slot, 0);
    mapPrg8(3, -1);
    chrLow_[0] = chrLow_[1] = 0;
    chrHigh_ = 0;
    applyChr();
}

void Vrc1Board::writeRegister(uint16_t address, uint8_t value)
{
    switch (address & 0xF000) {
    case 0x8000: mapPrg8(0, value & 0x0F); break;
    case 0x9000: chrHigh_ = value; applyChr(); break;
    case 0xA000: mapPrg8(1, value & 0x0F); break;
    case 0xC000: mapPrg8(2, value & 0x0F); break;
    case 0xE000: chrLow_[0] = value & 0x0F; applyChr(); break;
    case 0xF000: chrLow_[1] = value & 0x0F; applyChr(); break;
    default: break;
    }
}

void Vrc1Board::applyChr()
{
    mapChr4(0, chrLow_[0] | ((chrHigh_ & 0x02) << 3));
    mapChr4(1, chrLow_[1] | ((chrHigh_ & 0x04) << 2));
}

void Vrc24Board::reset()
{
    prg0_ = prg1_ = 0;
    swapped_ = false;
    for (uint16_t& bank : chr_)
        bank = 0;
    ramReadable_ = ramWritable_ = !vrc4_;  // VRC4 keeps its work RAM off until $9002 bit 0
    apply();
}

void Vrc24Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address < 0x8000)
        return;
    const int reg = ((address >> lineLow_) & 1) | (((address >> lineHigh_) & 1) << 1);
    const int group = (address >> 12) & 0xF;
    switch (group) {
    case 0x8: prg0_ = value & 0x1F; break;
    case 0x9:
        if (vrc4_ && reg == 2) {
            swapped_ = (value & 0x02) != 0;
            ramReadable_ = ramWritable_ = (value & 0x01) != 0;
        }
        break;
    case 0xA: prg1_ = value & 0x1F; break;
    case 0xB:
    case 0xC:
    case 0xD:
    case 0xE: {
        const int bank = (group - 0xB) * 2 + (reg >> 1);
        if (reg & 1)
            chr_[bank] = static_cast<uint16_t>((chr_[bank] & 0x0F) | ((value & 0x1F) << 4));
        else
            chr_[bank] = static_cast<uint16_t>((chr_[bank] & 0x1F0) | (value & 0x0F));
        break;
    }
    default:
        return;  // $F000: the scanline counter
    }
    apply();
}

void Vrc24Board::apply()
{
    mapPrg8(swapped_ ? 2 : 0, prg0_);
    mapPrg8(1, prg1_);
    mapPrg8(swapped_ ? 0 : 2, -2);
    mapPrg8(3, -1);
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, chrHalved_ ? chr_[slot] >> 1 : chr_[slot]);
}

} // namespace devsim
