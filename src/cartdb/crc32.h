// CRC-32 as zlib computes it: reflected polynomial 0xEDB88320, initial and final XOR 0xFFFFFFFF.
#pragma once

#include <cstddef>
#include <cstdint>

// Pass an earlier result as crc to continue a running CRC over a further piece.
uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0);
