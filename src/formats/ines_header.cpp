#include "formats/ines_header.h"

#include <algorithm>

#include "formats/mirroring.h"

std::array<uint8_t, kInesHeaderSize> buildInesHeader(int32_t prgSize, int32_t chrSize, int32_t mapper,
                                                     int32_t mirroring, int32_t ramSize)
{
    std::array<uint8_t, kInesHeaderSize> header{};
    header[0] = 'N';
    header[1] = 'E';
    header[2] = 'S';
    header[3] = 0x1A;
    header[4] = static_cast<uint8_t>(prgSize / kPrgUnit);
    header[5] = static_cast<uint8_t>(chrSize / kChrUnit);
    header[6] = static_cast<uint8_t>((mapper & 0x0F) << 4);
    header[7] = static_cast<uint8_t>(mapper & 0xF0);
    if (mirroring == code(MirroringMode::Vertical))
        header[6] |= 0x01;
    else if (mirroring == code(MirroringMode::FourScreen))
        header[6] |= 0x08;
    if (ramSize != 0)
        header[6] |= 0x02;
    return header;
}

bool hasInesSignature(const uint8_t* bytes, size_t length)
{
    return bytes && length >= kInesHeaderSize && bytes[0] == 'N' && bytes[1] == 'E' && bytes[2] == 'S'
           && bytes[3] == 0x1A;
}

int32_t inesMapper(const uint8_t* header)
{
    return (header[7] & 0xF0) | (header[6] >> 4);
}

ImageSizes imageSizes(const uint8_t* header)
{
    return {header[4] * kPrgUnit, header[5] * kChrUnit};
}

bool imageFits(const uint8_t* image, int64_t length)
{
    if (!image || length < kInesHeaderSize)
        return false;
    const ImageSizes sizes = imageSizes(image);
    return kInesHeaderSize + static_cast<int64_t>(sizes.prgSize) + sizes.chrSize <= length;
}

bool inesBattery(const uint8_t* header)
{
    return (header[6] & 0x02) != 0;
}

int32_t inesTrainerSize(const uint8_t* header)
{
    return (header[6] & 0x04) ? kInesTrainerSize : 0;
}

int32_t inesSaveRamSize(const uint8_t* header)
{
    return kInesRamUnit * std::max<int32_t>(1, header[8]);
}
