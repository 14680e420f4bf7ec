#include "devsim/boards_taito.h"

namespace devsim {

void TaitoTc0190Board::reset()
{
    mapPrg8(0, 0);
    mapPrg8(1, 0);
    mapPrg8(2, -2);
    mapPrg8(3, -1);
    mapChr2(0, 0);
    mapChr2(1, 0);
    for (int slot = 4; slot < 8; ++slot)
        mapChr1(slot, 0);
}

void TaitoTc0190Board::writeRegister(uint16_t address, uint8_t value)
{
    switch (address & 0xE003) {
    case 0x8000: mapPrg8(0, value & 0x3F); break;  // 64 banks at most: bit 6 never reaches the ROM
    case 0x8001: mapPrg8(1, value & 0x3F); break;
    case 0x8002: mapChr2(0, value); break;
    case 0x8003: mapChr2(1, value); break;
    case 0xA000:
    case 0xA001:
    case 0xA002:
    case 0xA003: mapChr1(4 + (address & 3), value); break;
    default: break;
    }
}

void TaitoX1005Board::reset()
{
    ramOpen_ = false;
    mapPrg8(0, 0);
    mapPrg8(1, 0);
    mapPrg8(2, 0);
    mapPrg8(3, -1);
    mapChr2(0, 0);
    mapChr2(1, 0);
    for (int slot = 4; slot < 8; ++slot)
        mapChr1(slot, 0);
}

uint8_t TaitoX1005Board::cpuRead(uint16_t address)
{
    if (address >= 0x7F00 && address < 0x8000)
        return ramOpen_ && ram_.present() ? ram_.read(address & 0x7Fu) : 0xFF;
    if (address >= 0x6000 && address < 0x8000)
        return 0xFF;
    return BankedBoard::cpuRead(address);
}

void TaitoX1005Board::cpuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0x7F00 && address < 0x8000) {
        if (ramOpen_ && ram_.present())
            ram_.write(address & 0x7Fu, value);
        return;
    }
    const uint8_t chrMask = mirroringInChr_ ? 0x7F : 0xFF;
    switch (address) {
    case 0x7EF0: mapChr2(0, (value & chrMask) >> 1); break;
    case 0x7EF1: mapChr2(1, (value & chrMask) >> 1); break;
    case 0x7EF2:
    case 0x7EF3:
    case 0x7EF4:
    case 0x7EF5: mapChr1(4 + (address - 0x7EF2), value); break;
    case 0x7EF8:
    case 0x7EF9: ramOpen_ = value == 0xA3; break;
    case 0x7EFA:
    case 0x7EFB: mapPrg8(0, value); break;
    case 0x7EFC:
    case 0x7EFD: mapPrg8(1, value); break;
    case 0x7EFE:
    case 0x7EFF: mapPrg8(2, value); break;
    default: break;
    }
}

void TaitoX1017Board::reset()
{
    for (uint8_t& bank : chrReg_)
        bank = 0;
    swapped_ = false;
    for (bool& open : ramOpen_)
        open = false;
    for (int slot = 0; slot < 3; ++slot)
        mapPrg8(slot, 0);
    mapPrg8(3, -1);
    applyChr();
}

void TaitoX1017Board::applyChr()
{
    const int half = swapped_ ? 4 : 0;  // the 2 KB banks' pattern table
    mapChr2(half / 2, chrReg_[0] >> 1);
    mapChr2(half / 2 + 1, chrReg_[1] >> 1);
    for (int i = 0; i < 4; ++i)
        mapChr1((4 - half) + i, chrReg_[2 + i]);
}

int TaitoX1017Board::ramPart(uint16_t address) const
{
    if (address < 0x6000 || address >= 0x7400 || !ram_.present())
        return -1;
    const int part = (address - 0x6000) >> 11;
    return ramOpen_[part] ? part : -1;
}

uint8_t TaitoX1017Board::cpuRead(uint16_t address)
{
    if (address >= 0x8000)
        return BankedBoard::cpuRead(address);
    if (ramPart(address) >= 0)
        return ram_.read(address - 0x6000u);
    return 0;
}

void TaitoX1017Board::cpuWrite(uint16_t address, uint8_t value)
{
    if (ramPart(address) >= 0) {
        ram_.write(address - 0x6000u, value);
        return;
    }
    switch (address) {
    case 0x7EF0:
    case 0x7EF1:
    case 0x7EF2:
    case 0x7EF3:
    case 0x7EF4:
    case 0x7EF5: chrReg_[address - 0x7EF0] = value; applyChr(); break;
    case 0x7EF6: swapped_ = (value & 0x02) != 0; applyChr(); break;
    case 0x7EF7: ramOpen_[0] = value == 0xCA; break;
    case 0x7EF8: ramOpen_[1] = value == 0x69; break;
    case 0x7EF9: ramOpen_[2] = value == 0x84; break;
    case 0x7EFA:
    case 0x7EFB:
    case 0x7EFC: mapPrg8(address - 0x7EFA, (value >> 2) & 0x0F); break;
    default: break;
    }
}

} // namespace devsim
