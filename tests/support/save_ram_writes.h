// What a cartridge received at $6000-$7FFF from the reader's commands, in the order it came: the
// tests of the save-RAM check use it to prove that nothing, or exactly the save, was written.
#pragma once

#include <cstdint>
#include <vector>

#include "device/command_sector.h"
#include "devsim/virtual_reader.h"

namespace testsupport {

inline std::vector<uint8_t> saveRamWrites(const devsim::VirtualReader& reader)
{
    std::vector<uint8_t> bytes;
    for (const devsim::LoggedCommand& command : reader.commandLog())
        if (command.code == static_cast<uint16_t>(sector::Code::CpuWrite) && command.address >= 0x6000
            && command.address < 0x8000)
            bytes.insert(bytes.end(), command.payload.begin(), command.payload.end());
    return bytes;
}

} // namespace testsupport
