// CRC-32 as zlib computes it: reflected polynomial 0xEDB88320, initial and final XOR 0xFFFFFFFF.
#pragma once

#include <cstddef>
#include <cstdint>

// Pass an earlier result as crc to continue a running CRC over a further piece.
uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0);

// The CRC-32 of A followed by B, from the CRC-32s of A and B and the length of B: a header checked
// against the CRC of a whole file without the file's bytes.
uint32_t crc32Combine(uint32_t crcA, uint32_t crcB, uint64_t lengthB);
