// Identifies the free homebrew images the set-up script puts into .cache/roms, the way "Info" would:
// by the CRC-32 of the last 8 KB of PRG, which these NROM boards show at $E000-$FFFF.

#include "cartdb/crc32.h"
#include "cartdb/game_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Image {
    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr;
};

bool loadImage(const std::string& path, Image& image)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 16 || data[0] != 'N' || data[1] != 'E' || data[2] != 'S' || data[3] != 0x1A)
        return false;
    const size_t prgSize = data[4] * size_t{16384};
    const size_t chrSize = data[5] * size_t{8192};
    if (data.size() < 16 + prgSize + chrSize)
        return false;
    image.prg.assign(data.begin() + 16, data.begin() + 16 + prgSize);
    image.chr.assign(data.begin() + 16 + prgSize, data.begin() + 16 + prgSize + chrSize);
    return true;
}

struct Case {
    const char* file;
    const char16_t* title; // the row the probe must reach
};

} // namespace

TEST(Homebrew, EachImageIsIdentifiedByItsProbe)
{
    // efpbw.nes has the same last 8 KB as efp.nes, so its probe reaches efp's row, the first one.
    const Case cases[] = {
        {"efp.nes", u"Escape from Pong (efp.nes) (Homebrew)"},
        {"efpbw.nes", u"Escape from Pong (efp.nes) (Homebrew)"},
        {"nes15-NTSC.nes", u"nes15 (NTSC) (v1.0.0) (Homebrew)"},
        {"croom.nes", u"Concentration Room (Homebrew)"},
        {"lj65.nes", u"LJ65 (Homebrew)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Image image;
        ASSERT_TRUE(loadImage(std::string(CARTOVEX_ROM_CACHE "/") + c.file, image))
            << "missing or unreadable; run tools/setup.sh to fetch the homebrew images";
        ASSERT_GE(image.prg.size(), 8192u);
        const uint32_t probe = crc32(image.prg.data() + image.prg.size() - 8192, 8192);

        CartridgeInfo info;
        ASSERT_EQ(lookupCartridge(probe, info), image.prg.size());
        EXPECT_EQ(std::u16string(info.title), c.title);
        EXPECT_EQ(info.mapper, 0);
        EXPECT_EQ(static_cast<size_t>(info.chrSize), image.chr.size());
        if (std::string(c.file) != "efpbw.nes") {
            EXPECT_EQ(info.prgCrc32, crc32(image.prg.data(), image.prg.size()));
            EXPECT_EQ(info.chrCrc32, image.chr.empty() ? 0u : crc32(image.chr.data(), image.chr.size()));
        } else {
            EXPECT_NE(info.prgCrc32, crc32(image.prg.data(), image.prg.size()));
        }
    }
}
