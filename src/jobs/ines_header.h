// The 16-byte iNES header: built after a dump, read before a flash.
#pragma once

#include <array>
#include <cstdint>

constexpr int kInesHeaderSize = 16;
constexpr int kPrgUnit = 16384;
constexpr int kChrUnit = 8192;

std::array<uint8_t, kInesHeaderSize> buildInesHeader(int32_t prgSize, int32_t chrSize, int32_t mapper,
                                                     int32_t mirroring, int32_t ramSize);

// Sizes the header of an image gives, in bytes.
struct ImageSizes {
    int32_t prgSize = 0;
    int32_t chrSize = 0;
};
ImageSizes imageSizes(const uint8_t* header);

// Whether an image of length bytes holds a header and every byte its sizes announce.
bool imageFits(const uint8_t* image, int64_t length);
