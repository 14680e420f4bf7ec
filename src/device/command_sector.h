// The wire format of the device's command file: 512-byte sectors, framed one by one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sector {

constexpr uint32_t kSize = 512;
constexpr uint8_t kMarker = 0x5A;

constexpr size_t kMarkerAt = 0;
constexpr size_t kCodeAt = 1;      // 16-bit little-endian command code
constexpr size_t kFlagAt = 3;
constexpr size_t kAddressAt = 4;   // 32-bit little-endian
constexpr size_t kCountAt = 8;     // 32-bit little-endian
constexpr size_t kPayloadAt = 12;
constexpr size_t kPayloadEnd = 510;
constexpr size_t kCrcAt = 510;     // CRC-16/XMODEM of bytes 0..509, high byte first

// Largest command buffer one write of the command file carries (a write takes an int count).
constexpr uint32_t kMaxCommandBytes = 0x7FFFFE00;

// Largest flash chunk one sector carries.
constexpr uint32_t kFlashChunk = 480;
// Offsets of the four 16-bit values of a flash configure command.
constexpr size_t kConfigureValueAt[4] = {12, 16, 20, 24};

enum class Code : uint16_t {
    Initialise = 0x010E,
    DeviceInfo = 0x04F0,
    CpuWrite = 0x050E,
    CpuFlashWrite = 0x060E,
    PpuWrite = 0x080E,
    PrgFlashProgram = 0x090E,
    ChrFlashProgram = 0x0A0E,
    FlashConfigure = 0x0B0E,
};

// Fills bytes 1..11 of a sector; the marker and CRC are left to frame().
void fill(uint8_t* sector, Code code, uint8_t flag, uint32_t address, uint32_t count);
// Writes the marker and the CRC into a sector.
void frame(uint8_t* sector);
// Whether a received sector carries the marker and a matching CRC.
bool isIntact(const uint8_t* sector);

uint16_t readLe16(const uint8_t* bytes);
uint32_t readLe32(const uint8_t* bytes);
void writeLe16(uint8_t* bytes, uint16_t value);
void writeLe32(uint8_t* bytes, uint32_t value);

} // namespace sector

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final XOR.
uint16_t crc16Xmodem(const uint8_t* data, size_t length, uint16_t crc = 0);
