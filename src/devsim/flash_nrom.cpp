#include "devsim/flash_nrom.h"

namespace devsim {

FlashNromBoard::FlashNromBoard(std::shared_ptr<SimClock> clock, uint64_t eraseMs, size_t prgSize, size_t chrSize)
    : prg_(prgSize, clock, eraseMs, 0x7FFF), chr_(chrSize, clock, eraseMs, 0x7FF)
{
}

uint8_t FlashNromBoard::cpuRead(uint16_t address)
{
    return address >= 0x8000 ? prg_.read(address - 0x8000u) : cpuOpenBus(address);
}

void FlashNromBoard::cpuWriteFlash(uint16_t address, uint8_t value)
{
    if (address >= 0x8000)
        prg_.write(address - 0x8000u, value);
}

uint8_t FlashNromBoard::ppuRead(uint16_t address)
{
    return address < 0x2000 ? chr_.read(address) : 0xFF;
}

void FlashNromBoard::ppuWrite(uint16_t address, uint8_t value)
{
    if (address < 0x2000)
        chr_.write(address, value);
}

} // namespace devsim
