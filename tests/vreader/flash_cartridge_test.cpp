// --flash: the cartridge starts as a flash job leaves it, so it boots as the image does on its own
// board; an image larger than the board's chip is refused before anything mounts.
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "vreader/cartridge_setup.h"

namespace {

constexpr size_t kBank = 0x4000;

std::vector<uint8_t> image(int mapper, size_t banks)
{
    std::vector<uint8_t> prg = testsupport::patternBytes(banks * kBank, 40 + static_cast<uint32_t>(banks));
    std::vector<uint8_t> bytes = testsupport::inesImage(prg, {}, 0);
    bytes[6] = static_cast<uint8_t>((mapper & 0x0F) << 4);
    bytes[7] = static_cast<uint8_t>(mapper & 0xF0);
    return bytes;
}

TEST(VreaderFlashCartridge, StartsAsAFlashLeavesIt)
{
    const struct {
        int mapper;
        size_t banks;
        const char* board;
    } cases[] = {{0, 1, "flash NROM"}, {0, 2, "flash NROM"}, {30, 4, "UNROM 512"}, {30, 32, "UNROM 512"}};
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mapper) + " with " + std::to_string(c.banks) + " banks");
        const std::vector<uint8_t> bytes = image(c.mapper, c.banks);
        ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), bytes));
        vreader::CartridgeOptions options;
        options.image = dir.file("game.nes");
        options.flash = true;
        vreader::Cartridge cartridge;
        std::string error;
        ASSERT_TRUE(vreader::loadCartridge(options, &cartridge, &error)) << error;
        EXPECT_EQ(cartridge.board, c.board);
        devsim::Board& board = cartridge.reader->board();
        const uint8_t* prg = bytes.data() + 16;
        const size_t last = (c.banks - 1) * kBank;
        // $8000: the power-on bank 0 (NROM-128: its mirror); $C000: the last bank.
        for (uint32_t k = 0; k < kBank; ++k) {
            ASSERT_EQ(board.cpuRead(static_cast<uint16_t>(0x8000 + k)), prg[k]) << k;
            ASSERT_EQ(board.cpuRead(static_cast<uint16_t>(0xC000 + k)), prg[last + k]) << k;
        }
    }
}

TEST(VreaderFlashCartridge, RefusesAnImageLargerThanTheChip)
{
    const struct {
        int mapper;
        size_t banks;
        const char* error;
    } cases[] = {
        {0, 4, "the image (64 KB of PRG, 0 KB of CHR) does not fit the flash NROM cartridge's 32 KB of PRG and 8 KB "
               "of CHR flash"},
        {30, 64, "the image (1024 KB of PRG, 0 KB of CHR) does not fit the UNROM 512 cartridge's 512 KB of PRG flash"},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), image(c.mapper, c.banks)));
        vreader::CartridgeOptions options;
        options.image = dir.file("game.nes");
        options.flash = true;
        vreader::Cartridge cartridge;
        std::string error;
        EXPECT_FALSE(vreader::loadCartridge(options, &cartridge, &error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
