#include "devsim/boards_namco.h"

namespace devsim {

// --- Namco 108 family ----------------------------------------------------------------------------

void Namco108Board::reset()
{
    regs_.powerOn();
    apply();
}

void Namco108Board::writeRegister(uint16_t address, uint8_t value)
{
    if (regs_.write(address, value))
        apply();
}

void Namco108Board::apply()
{
    mapPrg8(0, regs_.bank(6) & 0x0F);
    mapPrg8(1, regs_.bank(7) & 0x0F);
    mapPrg8(2, -2);
    mapPrg8(3, -1);
    switch (wiring_) {
    case Wiring::TwoKilobyteChr:
        for (int slot = 0; slot < 4; ++slot)
            mapChr2(slot, regs_.bank(2 + slot) & 0x3F);
        break;
    case Wiring::ChrA16FromA12:
        mapChr2(0, (regs_.bank(0) & 0x3F) >> 1);
        mapChr2(1, (regs_.bank(1) & 0x3F) >> 1);
        for (int slot = 4; slot < 8; ++slot)
            mapChr1(slot, 0x40 | (regs_.bank(slot - 2) & 0x3F));
        break;
    case Wiring::Plain:
    case Wiring::MirroringFromChr:
        mapChr2(0, (regs_.bank(0) & 0x3F) >> 1);
        mapChr2(1, (regs_.bank(1) & 0x3F) >> 1);
        for (int slot = 4; slot < 8; ++slot)
            mapChr1(slot, regs_.bank(slot - 2) & (wiring_ == Wiring::MirroringFromChr ? 0x1F : 0x3F));
        break;
    }
}

// --- Namco 163 -----------------------------------------------------------------------------------

void Namco163Board::reset()
{
    for (uint8_t& bank : chrReg_)
        bank = 0;
    prgReg_[0] = prgReg_[1] = prgReg_[2] = 0;
    protect_ = 0;  // writes to the work RAM stay locked until $F800 opens them
    apply();
}

bool Namco163Board::nametableAt(int slot) const
{
    const bool romForced = (prgReg_[1] & (slot < 4 ? 0x40 : 0x80)) != 0;
    return chrReg_[slot] >= 0xE0 && !romForced;
}

uint8_t Namco163Board::ppuRead(uint16_t address)
{
    if (address < 0x2000 && nametableAt(address >> 10))
        return 0x00;  // console nametable RAM, not the cartridge's CHR
    return BankedBoard::ppuRead(address);
}

void Namco163Board::cpuWrite(uint16_t address, uint8_t value)
{
    // $F800: bits 7-4 must be 0100 to allow writes at all; bits 0-3 each lock a 2 KB quarter.
    if (address >= 0x6000 && address < 0x8000) {
        const bool open = (protect_ & 0xF0) == 0x40 && !(protect_ & (1 << ((address >> 11) & 3)));
        if (open && ram_.present())
            ram_.write(address & 0x1FFFu, value);
        return;
    }
    BankedBoard::cpuWrite(address, value);
}

void Namco163Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address >= 0x8000 && address < 0xC000)
        chrReg_[(address - 0x8000) >> 11] = value;
    else if (address >= 0xE000 && address < 0xF800)
        prgReg_[(address - 0xE000) >> 11] = value;
    else if (address >= 0xF800)
        protect_ = value;
    else
        return;
    apply();
}

void Namco163Board::apply()
{
    for (int i = 0; i < 3; ++i)
        mapPrg8(i, prgReg_[i] & 0x3F);
    mapPrg8(3, -1);
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, chrReg_[slot]);
}

// --- Namco 175 / 340 -----------------------------------------------------------------------------

void Namco175Board::reset()
{
    ramReadable_ = ramWritable_ = false;
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, 0);
    mapPrg8(0, 0);
    mapPrg8(1, 0);
    mapPrg8(2, 0);
    mapPrg8(3, -1);
}

void Namco175Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address >= 0x8000 && address < 0xC000)
        mapChr1((address - 0x8000) >> 11, value);
    else if (address >= 0xC000 && address < 0xC800)
        ramReadable_ = ramWritable_ = (value & 1) != 0;
    else if (address >= 0xE000 && address < 0xF800)
        mapPrg8((address - 0xE000) >> 11, value & 0x3F);
}

} // namespace devsim
