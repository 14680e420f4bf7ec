// The 16-byte iNES header: built after a dump and by the virtual reader, read before a flash and
// when the virtual reader loads an image.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kInesHeaderSize = 16;
constexpr int kInesTrainerSize = 512;
constexpr int kPrgUnit = 16384;
constexpr int kChrUnit = 8192;
// Byte 8 counts the save RAM in these.
constexpr int kInesRamUnit = 8192;

// mirroring is a MirroringMode code; ramSize only matters as zero or not (the battery flag).
std::array<uint8_t, kInesHeaderSize> buildInesHeader(int32_t prgSize, int32_t chrSize, int32_t mapper,
                                                     int32_t mirroring, int32_t ramSize);

// What an NES 2.0 header adds to the iNES one. RAM sizes in bytes: 0, or 64 << n for n in 1..14.
struct Nes2Fields {
    int32_t submapper = 0;
    int32_t prgRam = 0;
    int32_t prgNvram = 0;
    int32_t chrRam = 0;
    int32_t chrNvram = 0;
    int32_t console = 0;   // 0 NES/Famicom, 1 Vs. System, 2 PlayChoice-10, 3 extended
    int32_t timing = 0;    // 0 NTSC, 1 PAL, 2 multiple, 3 Dendy
    int32_t expansion = 0; // default expansion device, 1 for standard controllers
};

// An NES 2.0 header; mirroring as for buildInesHeader (a mapper-controlled code writes horizontal).
std::array<uint8_t, kInesHeaderSize> buildNes2Header(int32_t prgSize, int32_t chrSize, int32_t mapper,
                                                     int32_t mirroring, bool battery, const Nes2Fields& fields);

// The header's RAM size code for size bytes: 0 for none, n for 64 << n; -1 for a size it cannot say.
int32_t nes2RamCode(int32_t size);

// Whether length bytes start with a header: 16 bytes or more beginning with "NES" 0x1A.
bool hasInesSignature(const uint8_t* bytes, size_t length);

// Whether the header is NES 2.0: bits 2-3 of byte 7 are 10.
bool isNes2Header(const uint8_t* header);

// The mapper number of a header: the high nibble of byte 7 over the high nibble of byte 6, and on
// an NES 2.0 header bits 8-11 from byte 8 (a number above 255 no script can have).
int32_t inesMapper(const uint8_t* header);

// Sizes the header of an image gives, in bytes; an NES 2.0 header adds the high nibbles of byte 9,
// or gives a size as 2^E x (2M+1) when that nibble is $F.
struct ImageSizes {
    int32_t prgSize = 0;
    int32_t chrSize = 0;
};
ImageSizes imageSizes(const uint8_t* header);

// Whether an image of length bytes holds a header and every byte its sizes announce.
bool imageFits(const uint8_t* image, int64_t length);

// The rest of what a header says about the cartridge.
bool inesBattery(const uint8_t* header);
// 512 when a trainer sits between the header and PRG, else 0.
int32_t inesTrainerSize(const uint8_t* header);
// The save RAM byte 8 announces, in bytes; a header that leaves it 0 means one unit. An NES 2.0
// header's PRG-NVRAM, or PRG-RAM without NVRAM, from byte 10; one unit when it gives neither.
int32_t inesSaveRamSize(const uint8_t* header);
