#include "devsim/boards_sunsoft.h"

namespace devsim {

// --- Sunsoft-2 on the Sunsoft-3R board -----------------------------------------------------------

uint8_t Sunsoft2On3RBoard::ppuRead(uint16_t address)
{
    return chrEnabled_ ? BankedBoard::ppuRead(address) : 0xFF;
}

void Sunsoft2On3RBoard::ppuWrite(uint16_t address, uint8_t value)
{
    if (chrEnabled_)
        BankedBoard::ppuWrite(address, value);
}

// --- Sunsoft FME-7 -------------------------------------------------------------------------------

void SunsoftFme7Board::reset()
{
    command_ = 0;
    window6000_ = 0;
    for (int slot = 0; slot < 3; ++slot)
        mapPrg8(slot, 0);
    mapPrg8(3, -1);
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, 0);
}

uint8_t SunsoftFme7Board::cpuRead(uint16_t address)
{
    if (address >= 0x6000 && address < 0x8000) {
        if (!(window6000_ & 0x40)) {
            if (prg_.empty())
                return 0xFF;
            const size_t banks = prg_.size() / 0x2000 ? prg_.size() / 0x2000 : 1;
            return prg_[((window6000_ & 0x3Fu) % banks) * 0x2000 + (address & 0x1FFFu)];
        }
        return (window6000_ & 0x80) && ram_.present() ? ram_.read(address & 0x1FFFu) : 0xFF;
    }
    return BankedBoard::cpuRead(address);
}

void SunsoftFme7Board::cpuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0x6000 && address < 0x8000) {
        if ((window6000_ & 0xC0) == 0xC0 && ram_.present())
            ram_.write(address & 0x1FFFu, value);
        return;
    }
    BankedBoard::cpuWrite(address, value);
}

void SunsoftFme7Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address >= 0x8000 && address < 0xA000) {
        command_ = value & 0x0F;
    } else if (address >= 0xA000 && address < 0xC000) {
        if (command_ < 8)
            mapChr1(command_, value);
        else if (command_ == 8)
            window6000_ = value;
        else if (command_ < 0x0C)
            mapPrg8(command_ - 9, value & 0x3F);
    }
}

} // namespace devsim
