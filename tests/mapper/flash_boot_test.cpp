// A flashed cartridge must boot: after a flash through the shipped scripts, the board switched on
// again shows at CPU $8000-$FFFF what the image shows on its own board, and every bank the game can
// select is the image's. The chips start out holding an older image, so a part that the flash
// leaves out shows up as stale bytes, not as a lucky erased 0xFF.
#include <cstdio>

#include <QString>

#include "devsim/board_factory.h"
#include "devsim/flash_nrom.h"
#include "devsim/unrom512.h"
#include "formats/ines_header.h"
#include "support/job_fixture.h"

namespace {

constexpr size_t KB = 1024;
constexpr size_t kBank = 16 * KB;

struct BootCase {
    const char* name;
    int mapper;
    size_t prgSize;   // of the image, when it is built
    size_t chipSize;  // of the UNROM 512 chip; 0 for the flash NROM board's 32 KB
    const char* file = nullptr;  // a real image instead of a built one
};

// 64 KB has no software ID of the chip family: the script takes such a chip for 512 KB, which the
// board's missing bank lines fold back onto the chip.
const BootCase kCases[] = {
    {"Nrom128", 0, 16 * KB, 0},
    {"Nrom128_Efp", 0, 0, 0, "/usr/share/nes/efp.nes"},
    {"Nrom256", 0, 32 * KB, 0},
    {"Unrom512_32kOn512k", 30, 32 * KB, 512 * KB},
    {"Unrom512_64kOn512k", 30, 64 * KB, 512 * KB},
    {"Unrom512_128kOn512k", 30, 128 * KB, 512 * KB},
    {"Unrom512_256kOn512k", 30, 256 * KB, 512 * KB},
    {"Unrom512_512kOn512k", 30, 512 * KB, 512 * KB},
    {"Unrom512_64kOn128k", 30, 64 * KB, 128 * KB},
    {"Unrom512_256kOn256k", 30, 256 * KB, 256 * KB},
    {"Unrom512_32kOnAChipWithoutKnownId", 30, 32 * KB, 64 * KB},
};

void PrintTo(const BootCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<uint8_t> builtImage(int mapper, size_t prgSize)
{
    std::vector<uint8_t> prg = testsupport::patternBytes(prgSize, 700 + static_cast<uint32_t>(prgSize / KB));
    // Each bank names itself, and the reset vector points at $8000, as efp's does: a 16 KB NROM
    // image must be there too.
    for (size_t bank = 0; bank < prgSize / kBank; ++bank)
        prg[bank * kBank] = static_cast<uint8_t>(bank);
    prg[prgSize - 4] = 0x00;
    prg[prgSize - 3] = 0x80;
    std::vector<uint8_t> image = testsupport::inesImage(prg, {}, 0x01);
    image[6] = static_cast<uint8_t>(image[6] | (mapper & 0x0F) << 4);
    image[7] = static_cast<uint8_t>(mapper & 0xF0);
    return image;
}

std::unique_ptr<devsim::Board> flashBoard(const BootCase& c)
{
    if (c.mapper == 30)
        return std::make_unique<devsim::Unrom512Board>(devsim::steadyClock(), 0, c.chipSize);
    return devsim::makeFlashBoard(0, c.prgSize, devsim::steadyClock(), 0);
}

devsim::JedecFlash& prgChipOf(devsim::Board& board, int mapper)
{
    if (mapper == 30)
        return static_cast<devsim::Unrom512Board&>(board).prgChip();
    return static_cast<devsim::FlashNromBoard&>(board).prgChip();
}

class FlashedBoards : public JobFixture, public ::testing::WithParamInterface<BootCase> {
protected:
    // The flash job as the programs run it: mapper and sizes from the image's header.
    int flash(int mapper, const std::vector<uint8_t>& image)
    {
        const ImageSizes sizes = imageSizes(image.data());
        EXPECT_TRUE(testsupport::writeAll(dir.file("game.nes"), image));
        setJob(JobOperation::FlashRom, QString::fromLatin1(CARTOVEX_MAPPER_DIR "/%1.nut").arg(mapper), "game.nes",
               mapper, static_cast<size_t>(sizes.prgSize), static_cast<size_t>(sizes.chrSize), 0,
               MirroringMode::Vertical);
        start();
        if (!thread.wait(60000))
            thread.canceled();  // an erase the chip never finishes ends the job instead of the test
        return finish();
    }
};

std::string hex(uint32_t value, const char* prefix)
{
    char text[16];
    std::snprintf(text, sizeof text, "%s%X", prefix, static_cast<unsigned>(value));
    return text;
}

::testing::AssertionResult sameView(devsim::Board& flashed, devsim::Board& own, uint32_t from, uint32_t to)
{
    for (uint32_t a = from; a < to; ++a) {
        const auto address = static_cast<uint16_t>(a);
        if (flashed.cpuRead(address) != own.cpuRead(address))
            return ::testing::AssertionFailure() << "at " << hex(a, "$") << ": flashed "
                                                 << hex(flashed.cpuRead(address), "0x") << ", own board "
                                                 << hex(own.cpuRead(address), "0x");
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult showsBank(devsim::Board& board, uint32_t at, const std::vector<uint8_t>& prg, size_t bank)
{
    for (uint32_t k = 0; k < kBank; ++k) {
        const uint8_t got = board.cpuRead(static_cast<uint16_t>(at + k));
        const uint8_t want = prg[bank * kBank + k];
        if (got != want)
            return ::testing::AssertionFailure() << "at " << hex(at + k, "$") << ": " << hex(got, "0x")
                                                 << " where image bank " << bank << " has " << hex(want, "0x");
    }
    return ::testing::AssertionSuccess();
}

TEST_P(FlashedBoards, BootAsTheImageDoesOnItsOwnBoard)
{
    const BootCase& c = GetParam();
    std::vector<uint8_t> image;
    if (c.file) {
        image = testsupport::readAll(c.file);
        if (image.empty())
            GTEST_SKIP() << c.file << " is not installed (Debian's efp package)";
    } else {
        image = builtImage(c.mapper, c.prgSize);
    }
    ASSERT_TRUE(imageFits(image.data(), static_cast<int64_t>(image.size())));
    const ImageSizes sizes = imageSizes(image.data());
    const std::vector<uint8_t> prg(image.begin() + kInesHeaderSize, image.begin() + kInesHeaderSize + sizes.prgSize);

    auto made = flashBoard(c);
    devsim::Board& board = *made;
    devsim::JedecFlash& chip = prgChipOf(board, c.mapper);
    const std::vector<uint8_t> older = testsupport::patternBytes(chip.size(), 99);
    chip.contents() = older;
    reader->insert(std::move(made));

    ASSERT_EQ(flash(c.mapper, image), 1) << lines.join("|").toStdString();
    EXPECT_EQ(lines.contains("The flash chip did not give a known software ID; it is taken for 512 KB."),
              c.mapper == 30 && c.chipSize == 64 * KB)
        << lines.join("|").toStdString();
    board.powerOn();

    if (c.mapper == 0) {
        devsim::Cartridge cartridge;
        cartridge.prg = prg;
        auto own = devsim::makeBoard(0, cartridge);
        EXPECT_TRUE(sameView(board, *own, 0x8000, 0x10000));
        return;
    }
    // UNROM 512 on its own board: the last bank at $C000, the latch's bank (modulo the image's
    // banks, as a board of the image's size decodes it) at $8000, bank 0 at power-on.
    const size_t banks = prg.size() / kBank;
    EXPECT_TRUE(showsBank(board, 0xC000, prg, banks - 1));
    EXPECT_TRUE(showsBank(board, 0x8000, prg, 0));
    for (uint8_t latch = 0; latch < 32; ++latch) {
        SCOPED_TRACE(latch);
        board.cpuWrite(0xC000, latch);
        ASSERT_TRUE(showsBank(board, 0x8000, prg, latch % banks));
        ASSERT_TRUE(showsBank(board, 0xC000, prg, banks - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Images, FlashedBoards, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BootCase>& info) { return std::string(info.param.name); });

// An image the board's chip cannot hold, or whose banks cannot repeat evenly through it, is refused
// before the erase: the chip keeps what it held.
TEST_F(FlashedBoards, ImagesTheChipCannotHoldLeaveItAlone)
{
    struct Refused {
        size_t prgSize;
        size_t chipSize;
        const char* line;
    };
    const Refused refused[] = {
        {256 * KB, 128 * KB, "The flash chip holds 128 KB, less than the image's 256 KB of PRG"},
        {512 * KB, 256 * KB, "The flash chip holds 256 KB, less than the image's 512 KB of PRG"},
        {48 * KB, 512 * KB, "UNROM 512 cannot hold 48 KB of PRG (16 KB, 32 KB, 64 KB ... 512 KB)"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.line);
        auto made = std::make_unique<devsim::Unrom512Board>(devsim::steadyClock(), 0, r.chipSize);
        devsim::JedecFlash& chip = made->prgChip();
        const std::vector<uint8_t> older = testsupport::patternBytes(chip.size(), 98);
        chip.contents() = older;
        reader->insert(std::move(made));
        EXPECT_EQ(flash(30, builtImage(30, r.prgSize)), 0);
        EXPECT_TRUE(lines.join("|").contains(r.line)) << lines.join("|").toStdString();
        EXPECT_FALSE(lines.contains("Erase PRG finish.")) << lines.join("|").toStdString();
        EXPECT_TRUE(chip.contents() == older);
    }
}

} // namespace
