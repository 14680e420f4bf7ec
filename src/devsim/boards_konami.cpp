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
    for (uint16_t& bank : chrReg_)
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
            chrReg_[bank] = static_cast<uint16_t>((chrReg_[bank] & 0x0F) | ((value & 0x1F) << 4));
        else
            chrReg_[bank] = static_cast<uint16_t>((chrReg_[bank] & 0x1F0) | (value & 0x0F));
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
        mapChr1(slot, chrHalved_ ? chrReg_[slot] >> 1 : chrReg_[slot]);
}

void Vrc6Board::reset()
{
    for (uint8_t& bank : chrReg_)
        bank = 0;
    layout_ = 0;
    ramReadable_ = ramWritable_ = false;
    mapPrg16(0, 0);
    mapPrg8(2, 0);
    mapPrg8(3, -1);
    applyChr();
}

void Vrc6Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address < 0x8000)
        return;
    int reg = address & 3;
    if (swapLines_)
        reg = ((reg & 1) << 1) | (reg >> 1);
    switch (address & 0xF000) {
    case 0x8000: mapPrg16(0, value & 0x0F); break;
    case 0xB000:
        if (reg == 3) {
            layout_ = value & 3;
            ramReadable_ = ramWritable_ = (value & 0x80) != 0;
            applyChr();
        }
        break;  // $B000-$B002: sound
    case 0xC000: mapPrg8(2, value & 0x1F); break;
    case 0xD000:
    case 0xE000:
        chrReg_[((address & 0xF000) == 0xE000 ? 4 : 0) + reg] = value;
        applyChr();
        break;
    default: break;  // $9000/$A000 sound, $F000 the cycle counter
    }
}

void Vrc6Board::applyChr()
{
    for (int slot = 0; slot < 8; ++slot) {
        int reg = slot;
        if (layout_ == 1)
            reg = slot / 2;
        else if (layout_ >= 2 && slot >= 4)
            reg = 4 + (slot - 4) / 2;
        mapChr1(slot, chrReg_[reg]);
    }
}

void Vrc7Board::reset()
{
    ramReadable_ = ramWritable_ = false;
    for (int slot = 0; slot < 3; ++slot)
        mapPrg8(slot, 0);
    mapPrg8(3, -1);
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, 0);
}

void Vrc7Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address < 0x8000)
        return;
    const int second = (address >> selectLine_) & 1;
    const int group = (address >> 12) & 0xF;
    switch (group) {
    case 0x8: mapPrg8(second, value & 0x3F); break;
    case 0x9:
        if ((address & 0x30) == 0 && !second)
            mapPrg8(2, value & 0x3F);
        break;  // $9010/$9030: the sound chip
    case 0xA:
    case 0xB:
    case 0xC:
    case 0xD: mapChr1((group - 0xA) * 2 + second, value); break;
    case 0xE:
        if (!second)
            ramReadable_ = ramWritable_ = (value & 0x80) != 0;
        break;  // $E010: the cycle counter
    default: break;
    }
}

} // namespace devsim
