#include "device/command_sector.h"

#include <array>

namespace {

constexpr std::array<uint16_t, 256> makeCrc16Table()
{
    std::array<uint16_t, 256> table{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint16_t crc = static_cast<uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<uint16_t, 256> kCrc16Table = makeCrc16Table();

} // namespace

uint16_t crc16Xmodem(const uint8_t* data, size_t length, uint16_t crc)
{
    for (size_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc << 8) ^ kCrc16Table[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

namespace sector {

uint16_t readLe16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t readLe32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8
           | static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void writeLe16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

void writeLe32(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

void fill(uint8_t* sector, Code code, uint8_t flag, uint32_t address, uint32_t count)
{
    writeLe16(sector + kCodeAt, static_cast<uint16_t>(code));
    sector[kFlagAt] = flag;
    writeLe32(sector + kAddressAt, address);
    writeLe32(sector + kCountAt, count);
}

void frame(uint8_t* sector)
{
    sector[kMarkerAt] = kMarker;
    const uint16_t crc = crc16Xmodem(sector, kCrcAt);
    sector[kCrcAt] = static_cast<uint8_t>(crc >> 8);
    sector[kCrcAt + 1] = static_cast<uint8_t>(crc & 0xFF);
}

bool isIntact(const uint8_t* sector)
{
    const uint16_t crc = crc16Xmodem(sector, kCrcAt);
    return sector[kMarkerAt] == kMarker && sector[kCrcAt] == static_cast<uint8_t>(crc >> 8)
           && sector[kCrcAt + 1] == static_cast<uint8_t>(crc & 0xFF);
}

} // namespace sector
