#include "devsim/cartridge_memory.h"

namespace devsim {

ChrMemory::ChrMemory(std::vector<uint8_t> rom, size_t ramSize)
    : bytes_(std::move(rom)), isRam_(bytes_.empty())
{
    if (isRam_)
        bytes_.assign(ramSize, 0x00);
}

WorkRam::WorkRam(size_t size, bool battery) : bytes_(size, 0x00), battery_(battery)
{
    // The chip's first power-up; a battery keeps what it woke with until a game saves over it.
    wakeUp();
}

void WorkRam::powerOn()
{
    if (!battery_)
        wakeUp();
}

void WorkRam::wakeUp()
{
    // Static RAM wakes up with noise; a fixed pattern keeps tests repeatable.
    for (size_t i = 0; i < bytes_.size(); ++i)
        bytes_[i] = static_cast<uint8_t>((i * 37 + 11) ^ (i >> 8));
}

} // namespace devsim
