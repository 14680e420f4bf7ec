#include "script/write_guard.h"

namespace script {

namespace {

constexpr int32_t kLowestSafe = 0x8000;

// The flash boards' wirings put unlock 1 at $x555 and unlock 2 at $x2AA or $xAAA, whatever the
// address lines above A11 do (UNROM 512 reaches them through its bank register in between).
bool unlockOneAddress(int32_t address)
{
    return (address & 0x0FFF) == 0x0555;
}

bool unlockTwoAddress(int32_t address)
{
    return (address & 0x0FFF) == 0x02AA || (address & 0x0FFF) == 0x0AAA;
}

} // namespace

bool WriteGuard::safe(int32_t address, int32_t value)
{
    const int32_t cpuAddress = address & 0xFFFF;
    if (cpuAddress < kLowestSafe && !lowAllowed_)
        return false;
    const int32_t byte = value & 0xFF;
    if (byte == 0x55 && unlockOpened_ && unlockTwoAddress(cpuAddress))
        return false;
    if (byte == 0xAA && unlockOneAddress(cpuAddress))
        unlockOpened_ = true;
    return true;
}

uint32_t WriteGuard::keepSafe(int32_t* addresses, int32_t* values, uint32_t count)
{
    uint32_t kept = 0;
    for (uint32_t k = 0; k < count; ++k) {
        if (!safe(addresses[k], values[k])) {
            ++refused_;
            continue;
        }
        addresses[kept] = addresses[k];
        values[kept] = values[k];
        ++kept;
    }
    return kept;
}

} // namespace script
