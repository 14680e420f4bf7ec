#include "device/bus_operations.h"

#include <algorithm>
#include <vector>

#include "device/command_sector.h"
#include "device/payload_cipher.h"
#include "device/transport.h"

namespace {

BusOperations installedOperations;

struct SingleByteWrite {
    uint16_t address;
    uint8_t value;
};

// One single-byte write sector per write, all sent in one command-file write.
template <typename WriteAt>
uint32_t sendSingleByteWrites(sector::Code code, uint32_t count, WriteAt writeAt)
{
    if (count > sector::kMaxCommandBytes / sector::kSize)
        return 0;  // more sectors than one command-file write carries: refused, nothing read
    std::vector<uint8_t> buffer(static_cast<size_t>(count) * sector::kSize, 0);
    for (uint32_t j = 0; j < count; ++j) {
        const SingleByteWrite write = writeAt(j);
        uint8_t* s = buffer.data() + static_cast<size_t>(j) * sector::kSize;
        sector::fill(s, code, 0, write.address, 1);
        s[sector::kPayloadAt] = write.value;
    }
    return sendCommandSectors(buffer.data(), static_cast<uint32_t>(buffer.size()));
}

uint32_t sendPairs(sector::Code code, const int32_t* addresses, const int32_t* values, uint32_t count)
{
    if (count && (!addresses || !values))
        return 0;
    return sendSingleByteWrites(code, count, [&](uint32_t j) {
        return SingleByteWrite{static_cast<uint16_t>(addresses[j]), static_cast<uint8_t>(values[j])};
    });
}

// One flash program sector per 480-byte chunk; the first 8 payload bytes of each are enciphered.
uint32_t sendFlashBlock(sector::Code code, uint32_t address, const uint8_t* source, uint32_t length)
{
    if (length && !source)
        return 0;
    // 64-bit, so that a length near 4 GB cannot wrap to a few chunks.
    const uint64_t chunks = (static_cast<uint64_t>(length) + sector::kFlashChunk - 1) / sector::kFlashChunk;
    if (chunks > sector::kMaxCommandBytes / sector::kSize)
        return 0;  // more sectors than one command-file write carries: refused, nothing read
    std::vector<uint8_t> buffer(static_cast<size_t>(chunks) * sector::kSize, 0);
    for (uint32_t k = 0; k < static_cast<uint32_t>(chunks); ++k) {
        const uint32_t start = k * sector::kFlashChunk;
        const uint32_t chunkLength = std::min(sector::kFlashChunk, length - start);
        uint8_t* s = buffer.data() + static_cast<size_t>(k) * sector::kSize;
        sector::fill(s, code, 0, static_cast<uint16_t>(address + start), chunkLength);
        std::copy(source + start, source + start + chunkLength, s + sector::kPayloadAt);
        encipherBlocks(s + sector::kPayloadAt, 8);
    }
    return sendCommandSectors(buffer.data(), static_cast<uint32_t>(buffer.size()));
}

} // namespace

const BusOperations& busOperations()
{
    return installedOperations;
}

bool busOperationsInstalled()
{
    return installedOperations.cpuRead != nullptr;
}

void installBusOperations()
{
    installedOperations.cpuRead = readDataWindow;
    installedOperations.ppuRead = readDataWindow;
    installedOperations.cpuWrite = cpuWritePairs;
    installedOperations.ppuWrite = ppuWritePairs;
    installedOperations.cpuWriteFlash = cpuFlashWritePairs;
    installedOperations.prgFlashWrite = prgFlashProgram;
    installedOperations.chrFlashWrite = chrFlashProgram;
    installedOperations.saveRamWrite = saveRamBytes;
}

uint32_t cpuWritePairs(const int32_t* addresses, const int32_t* values, uint32_t count)
{
    return sendPairs(sector::Code::CpuWrite, addresses, values, count);
}

uint32_t ppuWritePairs(const int32_t* addresses, const int32_t* values, uint32_t count)
{
    return sendPairs(sector::Code::PpuWrite, addresses, values, count);
}

uint32_t cpuFlashWritePairs(const int32_t* addresses, const int32_t* values, uint32_t count)
{
    return sendPairs(sector::Code::CpuFlashWrite, addresses, values, count);
}

uint32_t prgFlashProgram(uint32_t address, const uint8_t* source, uint32_t length)
{
    return sendFlashBlock(sector::Code::PrgFlashProgram, address, source, length);
}

uint32_t chrFlashProgram(uint32_t address, const uint8_t* source, uint32_t length)
{
    return sendFlashBlock(sector::Code::ChrFlashProgram, address, source, length);
}

uint32_t saveRamBytes(uint32_t address, const uint8_t* source, uint32_t length)
{
    if (length && !source)
        return 0;
    return sendSingleByteWrites(sector::Code::CpuWrite, length, [&](uint32_t j) {
        return SingleByteWrite{static_cast<uint16_t>(address + j), source[j]};
    });
}

uint32_t flashConfigure(const int32_t values[4])
{
    uint8_t command[sector::kSize] = {};
    sector::fill(command, sector::Code::FlashConfigure, 0, 0, 0);
    for (int k = 0; k < 4; ++k)
        sector::writeLe16(command + sector::kConfigureValueAt[k], static_cast<uint16_t>(values[k]));
    return sendCommandSectors(command, sector::kSize);
}

void clearBusOperations()
{
    installedOperations = BusOperations{};
}
