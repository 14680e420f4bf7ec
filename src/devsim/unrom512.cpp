#include "devsim/unrom512.h"

namespace devsim {

namespace {

// The 39SF010A, 39SF020A and 39SF040 answer 0xBF and these device IDs; no chip of the family has
// another size.
uint8_t deviceIdFor(size_t size)
{
    switch (size) {
    case 0x20000: return 0xB5;
    case 0x40000: return 0xB6;
    case 0x80000: return 0xB7;
    default: return 0x00;
    }
}

} // namespace

Unrom512Board::Unrom512Board(std::shared_ptr<SimClock> clock, uint64_t eraseMs, size_t prgSize)
    : prg_(prgSize, std::move(clock), eraseMs, 0x7FFF, 4096, 0xBF, deviceIdFor(prgSize)), chr_({}, 0x8000)
{
}

uint32_t Unrom512Board::chipAddress(uint16_t address) const
{
    const uint32_t banks = static_cast<uint32_t>(prg_.size() / 0x4000);
    const uint32_t bank = address >= 0xC000 ? banks - 1 : (latch_ & 0x1Fu) % banks;
    return bank * 0x4000 + (address & 0x3FFFu);
}

uint8_t Unrom512Board::cpuRead(uint16_t address)
{
    return address >= 0x8000 ? prg_.read(chipAddress(address)) : cpuOpenBus(address);
}

void Unrom512Board::cpuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0xC000)
        latch_ = value;
    else if (address >= 0x8000)
        prg_.write(chipAddress(address), value);
}

uint8_t Unrom512Board::ppuRead(uint16_t address)
{
    return address < 0x2000 ? chr_.read(((latch_ >> 5) & 3u) * 0x2000 + address) : 0xFF;
}

void Unrom512Board::ppuWrite(uint16_t address, uint8_t value)
{
    if (address < 0x2000)
        chr_.write(((latch_ >> 5) & 3u) * 0x2000 + address, value);
}

} // namespace devsim
