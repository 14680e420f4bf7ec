#include <algorithm>

#include <gtest/gtest.h>

#include "formats/ines_header.h"
#include "formats/mirroring.h"

namespace {

TEST(InesHeader, BuildsFlagsFromTheJob)
{
    struct Case {
        int32_t prg, chr, mapper;
        MirroringMode mirroring;
        int32_t ram;
        std::array<uint8_t, 8> expected;
    };
    const Case cases[] = {
        {128 * 1024, 128 * 1024, 4, MirroringMode::Vertical, 8192, {0x4E, 0x45, 0x53, 0x1A, 0x08, 0x10, 0x43, 0x00}},
        {32768, 0, 69, MirroringMode::Horizontal, 0, {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x00, 0x50, 0x40}},
        {32768, 0, 69, MirroringMode::Auto, 0, {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x00, 0x50, 0x40}},
        {16384, 8192, 0, MirroringMode::FourScreen, 8192, {0x4E, 0x45, 0x53, 0x1A, 0x01, 0x01, 0x0A, 0x00}},
        {2048 * 1024, 1024 * 1024, 255, MirroringMode::Horizontal, 0, {0x4E, 0x45, 0x53, 0x1A, 0x80, 0x80, 0xF0, 0xF0}},
    };
    for (const Case& c : cases) {
        const auto header = buildInesHeader(c.prg, c.chr, c.mapper, code(c.mirroring), c.ram);
        EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), header.begin())) << "mapper " << c.mapper;
        EXPECT_TRUE(std::all_of(header.begin() + 8, header.end(), [](uint8_t b) { return b == 0; }));
    }
}

TEST(InesHeader, SizesAndFitOfAnImage)
{
    uint8_t header[16] = {'N', 'E', 'S', 0x1A, 2, 1, 0x41, 0x20};
    EXPECT_EQ(imageSizes(header).prgSize, 32768);
    EXPECT_EQ(imageSizes(header).chrSize, 8192);
    EXPECT_TRUE(imageFits(header, 16 + 32768 + 8192));
    EXPECT_TRUE(imageFits(header, 16 + 32768 + 8192 + 512));  // trailing bytes ride along
    EXPECT_FALSE(imageFits(header, 16 + 32768 + 8191));
    EXPECT_FALSE(imageFits(header, 15));
    header[4] = 0xFF;  // sizes are unsigned bytes
    header[5] = 0xFF;
    EXPECT_EQ(imageSizes(header).prgSize, 255 * 16384);
    EXPECT_FALSE(imageFits(header, 16 + 32768 + 8192));
}

TEST(InesHeader, ReadsWhatTheCartridgeIs)
{
    // Mapper 69 with a battery, a trainer and 2 units of save RAM.
    const uint8_t header[16] = {'N', 'E', 'S', 0x1A, 2, 0, 0x56, 0x40, 2};
    EXPECT_TRUE(hasInesSignature(header, 16));
    EXPECT_FALSE(hasInesSignature(header, 15));
    EXPECT_FALSE(hasInesSignature(nullptr, 16));
    const uint8_t wrong[16] = {'N', 'E', 'S', 0x1B};
    EXPECT_FALSE(hasInesSignature(wrong, 16));
    EXPECT_EQ(inesMapper(header), 69);
    EXPECT_TRUE(inesBattery(header));
    EXPECT_EQ(inesTrainerSize(header), 512);
    EXPECT_EQ(inesSaveRamSize(header), 16384);

    // What the builder writes reads back.
    const auto built = buildInesHeader(4 * kPrgUnit, 0, 210, code(MirroringMode::Horizontal), 0);
    EXPECT_TRUE(hasInesSignature(built.data(), built.size()));
    EXPECT_EQ(inesMapper(built.data()), 210);
    EXPECT_FALSE(inesBattery(built.data()));
    EXPECT_EQ(inesTrainerSize(built.data()), 0);
    EXPECT_EQ(inesSaveRamSize(built.data()), 8192);  // byte 8 left 0 still means one unit
}

TEST(Nes2Header, WritesAndReadsWhatInesLeavesOut)
{
    Nes2Fields fields;
    fields.submapper = 5;
    fields.prgNvram = 256;  // a 24C02
    fields.chrRam = 8192;
    fields.timing = 1;
    fields.expansion = 1;
    const auto header = buildNes2Header(256 * 1024, 0, 16, code(MirroringMode::Vertical), true, fields);
    const std::array<uint8_t, 16> expected = {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x00, 0x03, 0x18,
                                              0x50, 0x00, 0x20, 0x07, 0x01, 0x00, 0x00, 0x01};
    EXPECT_EQ(header, expected);
    EXPECT_TRUE(isNes2Header(header.data()));
    EXPECT_EQ(inesMapper(header.data()), 16);
    EXPECT_EQ(imageSizes(header.data()).prgSize, 256 * 1024);
    EXPECT_EQ(inesSaveRamSize(header.data()), 256);
    EXPECT_EQ(nes2RamCode(128), 1);
    EXPECT_EQ(nes2RamCode(3000), -1);

    struct Case {
        const char* what;
        uint8_t prg, chr, byte8, byte9;
        int32_t prgSize, chrSize, mapper;
    };
    const Case cases[] = {
        {"high nibbles of byte 9", 0x00, 0x00, 0x00, 0x21, 256 * 16384, 512 * 8192, 0x40},
        {"mapper bits 8-11", 0x02, 0x01, 0x01, 0x00, 32768, 8192, 256 + 0x40},
        {"2^E x (2M+1) sizes", 0x15, 0x34, 0x00, 0xFF, 96, 8192, 0x40},
        {"a size past 32 bits", 0xFC, 0x00, 0x00, 0x0F, -1, 0, 0x40},
    };
    for (const Case& c : cases) {
        const uint8_t h[16] = {'N', 'E', 'S', 0x1A, c.prg, c.chr, 0x00, 0x48, c.byte8, c.byte9};
        EXPECT_EQ(imageSizes(h).prgSize, c.prgSize) << c.what;
        EXPECT_EQ(imageSizes(h).chrSize, c.chrSize) << c.what;
        EXPECT_EQ(inesMapper(h), c.mapper) << c.what;
    }
    const uint8_t huge[16] = {'N', 'E', 'S', 0x1A, 0xFC, 0x00, 0x00, 0x08, 0x00, 0x0F};
    EXPECT_FALSE(imageFits(huge, 1 << 20));
    // The old iNES reading of the same bytes is kept when bits 2-3 of byte 7 are not 10.
    const uint8_t ines[16] = {'N', 'E', 'S', 0x1A, 0x02, 0x01, 0x00, 0x40, 0x01, 0x21};
    EXPECT_FALSE(isNes2Header(ines));
    EXPECT_EQ(inesMapper(ines), 0x40);
    EXPECT_EQ(imageSizes(ines).prgSize, 32768);
}

} // namespace
