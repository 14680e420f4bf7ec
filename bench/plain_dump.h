// The yardstick for a dump job: the same bytes in the same 8 KB reads straight from the device
// link into a file, synced, with no job, script or worker around them.
#pragma once

#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bench_board.h"
#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/file_io.h"

namespace benchsupport {

// false as soon as the reader, a read or the file refuses.
inline bool plainDump(const char* path, std::vector<uint8_t>& image)
{
    constexpr uint32_t kStep = 8192;
    image.resize(kPrgSize + kChrSize);
    if (!findDevice() || !initDevice(false))
        return false;
    const BusOperations& bus = busOperations();
    uint8_t* at = image.data();
    for (int32_t bank = 0; bank < static_cast<int32_t>(kPrgSize / 0x8000); ++bank) {
        const int32_t address = 0x8000;
        if (!bus.cpuWrite(&address, &bank, 1))
            return false;
        for (uint32_t offset = 0; offset < 0x8000; offset += kStep, at += kStep)
            if (bus.cpuRead(0x8000 + offset, at, kStep) != kStep)
                return false;
    }
    for (int32_t bank = 0; bank < static_cast<int32_t>(kChrSize / kStep); ++bank, at += kStep) {
        const int32_t address = 0x8001;
        if (!bus.cpuWrite(&address, &bank, 1) || bus.ppuRead(0, at, kStep) != kStep)
            return false;
    }
    if (writeFile(path, image.data(), static_cast<int>(image.size())) != static_cast<int>(image.size()))
        return false;
    // A dump is on the disk before it is called done: the job syncs its result file, and so does
    // the yardstick, or the comparison would charge the job for its safety.
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && fsync(file) == 0;
    if (file >= 0)
        close(file);
    return synced;
}

} // namespace benchsupport
