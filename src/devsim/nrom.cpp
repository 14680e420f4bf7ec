#include "devsim/nrom.h"

namespace devsim {

NromBoard::NromBoard(std::vector<uint8_t> prg, std::vector<uint8_t> chr, size_t workRamSize, bool battery)
    : prg_(std::move(prg)), chr_(std::move(chr)), workRam_(workRamSize, battery)
{
}

uint8_t NromBoard::cpuRead(uint16_t address)
{
    if (address >= 0x8000)
        return prg_.empty() ? 0xFF : prg_[(address - 0x8000u) % prg_.size()];
    if (address >= 0x6000 && workRam_.present())
        return workRam_.read(address - 0x6000u);
    return 0xFF;  // open bus reads as pulled up
}

void NromBoard::cpuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0x6000 && address < 0x8000)
        workRam_.write(address - 0x6000u, value);
}

uint8_t NromBoard::ppuRead(uint16_t address)
{
    return address < 0x2000 ? chr_.read(address) : 0xFF;
}

void NromBoard::ppuWrite(uint16_t address, uint8_t value)
{
    if (address < 0x2000)
        chr_.write(address, value);
}

} // namespace devsim
