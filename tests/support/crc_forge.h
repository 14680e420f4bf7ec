// Images with a chosen CRC-32, so that a test cartridge is whatever title row it stands for without
// the title's own bytes: the last four bytes of a buffer can be solved for any CRC.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "cartdb/crc32.h"

namespace testsupport {

// Rewrites the last four bytes of bytes (at least four) so that its CRC-32 is wanted: the CRC
// register is walked back from the wanted end state over four bytes (the top byte of each table
// entry is unique, so every step has exactly one predecessor), and the four bytes take the state
// the rest leaves there to it.
inline void forceCrc32(std::vector<uint8_t>& bytes, uint32_t wanted)
{
    auto tableEntry = [](uint32_t index) {
        uint32_t c = index;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        return c;
    };
    uint32_t state = ~wanted;
    for (int k = 0; k < 4; ++k) {
        uint32_t index = 0;
        while ((tableEntry(index) >> 24) != (state >> 24))
            ++index;
        state = ((state ^ tableEntry(index)) << 8) | index;
    }
    const size_t head = bytes.size() - 4;
    const uint32_t patch = ~crc32(bytes.data(), head) ^ state;
    for (int k = 0; k < 4; ++k)
        bytes[head + k] = static_cast<uint8_t>(patch >> (8 * k));
}

// size random bytes (from seed) whose CRC-32 is wanted.
inline std::vector<uint8_t> bytesWithCrc32(size_t size, uint32_t wanted, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    forceCrc32(bytes, wanted);
    return bytes;
}

} // namespace testsupport
