#include "formats/ines_header.h"

#include <algorithm>
#include <cstdint>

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

int32_t nes2RamCode(int32_t size)
{
    if (size == 0)
        return 0;
    for (int32_t n = 1; n <= 14; ++n)
        if (size == (64 << n))
            return n;
    return -1;
}

std::array<uint8_t, kInesHeaderSize> buildNes2Header(int32_t prgSize, int32_t chrSize, int32_t mapper,
                                                     int32_t mirroring, bool battery, const Nes2Fields& fields)
{
    std::array<uint8_t, kInesHeaderSize> header = buildInesHeader(prgSize, chrSize, mapper, mirroring, battery ? 1 : 0);
    const auto code = [](int32_t size) { return static_cast<uint8_t>(std::max<int32_t>(0, nes2RamCode(size))); };
    const int32_t prgUnits = prgSize / kPrgUnit;
    const int32_t chrUnits = chrSize / kChrUnit;
    header[7] = static_cast<uint8_t>((mapper & 0xF0) | 0x08 | (fields.console & 0x03));
    header[8] = static_cast<uint8_t>(((fields.submapper & 0x0F) << 4) | ((mapper >> 8) & 0x0F));
    header[9] = static_cast<uint8_t>(((chrUnits >> 8) & 0x0F) << 4 | ((prgUnits >> 8) & 0x0F));
    header[10] = static_cast<uint8_t>(code(fields.prgNvram) << 4 | code(fields.prgRam));
    header[11] = static_cast<uint8_t>(code(fields.chrNvram) << 4 | code(fields.chrRam));
    header[12] = static_cast<uint8_t>(fields.timing & 0x03);
    header[15] = static_cast<uint8_t>(fields.expansion & 0x3F);
    return header;
}

bool hasInesSignature(const uint8_t* bytes, size_t length)
{
    return bytes && length >= kInesHeaderSize && bytes[0] == 'N' && bytes[1] == 'E' && bytes[2] == 'S'
           && bytes[3] == 0x1A;
}

bool isNes2Header(const uint8_t* header)
{
    return (header[7] & 0x0C) == 0x08;
}

int32_t inesMapper(const uint8_t* header)
{
    const int32_t mapper = (header[7] & 0xF0) | (header[6] >> 4);
    return isNes2Header(header) ? mapper | (header[8] & 0x0F) << 8 : mapper;
}

namespace {

// One size of an NES 2.0 header; -1 when it does not fit the 32 bits the job's sizes have.
int32_t nes2Size(uint8_t low, uint8_t high, int32_t unit)
{
    if (high != 0x0F)
        return (high << 8 | low) * unit;
    const int exponent = low >> 2;
    if (exponent > 30)
        return -1;
    const int64_t size = (int64_t{1} << exponent) * ((low & 0x03) * 2 + 1);
    return size > INT32_MAX ? -1 : static_cast<int32_t>(size);
}

} // namespace

ImageSizes imageSizes(const uint8_t* header)
{
    if (!isNes2Header(header))
        return {header[4] * kPrgUnit, header[5] * kChrUnit};
    return {nes2Size(header[4], header[9] & 0x0F, kPrgUnit), nes2Size(header[5], header[9] >> 4, kChrUnit)};
}

bool imageFits(const uint8_t* image, int64_t length)
{
    if (!image || length < kInesHeaderSize)
        return false;
    const ImageSizes sizes = imageSizes(image);
    if (sizes.prgSize < 0 || sizes.chrSize < 0)
        return false;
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
    if (isNes2Header(header)) {
        const int nvram = header[10] >> 4;
        const int ram = header[10] & 0x0F;
        const int shift = nvram ? nvram : ram;
        return shift ? 64 << shift : kInesRamUnit;
    }
    return kInesRamUnit * std::max<int32_t>(1, header[8]);
}
