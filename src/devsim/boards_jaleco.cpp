#include "devsim/boards_jaleco.h"

namespace devsim {

void JalecoSs88006Board::reset()
{
    for (uint8_t& bank : prgReg_)
        bank = 0;
    for (uint8_t& bank : chrReg_)
        bank = 0;
    ramReadable_ = ramWritable_ = false;
    apply();
}

void JalecoSs88006Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address < 0x8000)
        return;
    const int reg = address & 3;
    const bool high = reg & 1;
    auto setNibble = [&](uint8_t& bank) {
        bank = high ? static_cast<uint8_t>((bank & 0x0F) | ((value & 0x0F) << 4))
                    : static_cast<uint8_t>((bank & 0xF0) | (value & 0x0F));
    };
    switch (address & 0xF000) {
    case 0x8000: setNibble(prgReg_[reg >> 1]); break;
    case 0x9000:
        if (reg < 2) {
            setNibble(prgReg_[2]);
        } else if (reg == 2) {
            ramReadable_ = (value & 1) != 0;
            ramWritable_ = (value & 3) == 3;
        }
        break;
    case 0xA000:
    case 0xB000:
    case 0xC000:
    case 0xD000: setNibble(chrReg_[((address >> 12) - 0xA) * 2 + (reg >> 1)]); break;
    default: return;
    }
    apply();
}

void JalecoSs88006Board::apply()
{
    for (int slot = 0; slot < 3; ++slot)
        mapPrg8(slot, prgReg_[slot] & 0x3F);
    mapPrg8(3, -1);
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, chrReg_[slot]);
}

} // namespace devsim
