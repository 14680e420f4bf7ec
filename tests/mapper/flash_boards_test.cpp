// The flash boards end to end through their shipped scripts: a .nes image is flashed onto a chip
// that still holds an older image, then dumped, and must come back byte for byte.
#include <QString>

#include "devsim/board_factory.h"
#include "devsim/flash_nrom.h"
#include "devsim/unrom512.h"
#include "formats/ines_header.h"
#include "support/job_fixture.h"

namespace {

constexpr size_t KB = 1024;

struct FlashCase {
    const char* name;
    int mapper;
    size_t prgSize;
    size_t chrSize;  // 0: CHR RAM, nothing to flash
    uint64_t eraseMs;
    bool interrupted = false;  // the PRG chip still waits for the data byte of a program command
};

// The device programs byte by byte, so the sizes stay small. One case per board keeps its erase busy
// past the first poll, so the host has to see the chip's status bits and wait.
const FlashCase kCases[] = {
    {"FlashNrom16k_Chr8k", 0, 16 * KB, 8 * KB, 0},
    {"FlashNrom32k_Chr8k", 0, 32 * KB, 8 * KB, 1200},
    {"FlashNrom32k_ChrRam", 0, 32 * KB, 0, 0},
    {"FlashNrom16k_ChrRam", 0, 16 * KB, 0, 0},
    {"Unrom512_64k", 30, 64 * KB, 0, 0},
    {"Unrom512_128k", 30, 128 * KB, 0, 1200},
    {"FlashNrom32k_AfterAnInterruptedJob", 0, 32 * KB, 8 * KB, 0, true},
    {"Unrom512_64k_AfterAnInterruptedJob", 30, 64 * KB, 0, 0, true},
};

void PrintTo(const FlashCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlashJobs : public JobFixture {
protected:
    // An erase that the chip never carries out keeps the host polling until a cancel; this ends
    // such a job as failed instead of hanging the test.
    int runJobOrCancel()
    {
        start();
        if (!thread.wait(30000))
            thread.canceled();
        return finish();
    }
};

class FlashBoards : public FlashJobs, public ::testing::WithParamInterface<FlashCase> {
protected:
    void setJob(JobOperation operation, const FlashCase& c, const std::string& file)
    {
        JobFixture::setJob(operation, QString::fromLatin1(CARTOVEX_MAPPER_DIR "/%1.nut").arg(c.mapper), file,
                           c.mapper, c.prgSize, c.chrSize, 0, MirroringMode::Vertical);
    }
};

devsim::JedecFlash& prgChipOf(devsim::Board& board, int mapper)
{
    if (mapper == 30)
        return static_cast<devsim::Unrom512Board&>(board).prgChip();
    return static_cast<devsim::FlashNromBoard&>(board).prgChip();
}

TEST_P(FlashBoards, FlashThenDumpGivesBackTheImage)
{
    const FlashCase& c = GetParam();
    const std::vector<uint8_t> prg = testsupport::patternBytes(c.prgSize, 301 + c.mapper);
    const std::vector<uint8_t> chr = testsupport::patternBytes(c.chrSize, 302);
    const auto header = buildInesHeader(static_cast<int32_t>(c.prgSize), static_cast<int32_t>(c.chrSize), c.mapper,
                                        code(MirroringMode::Vertical), 0);
    std::vector<uint8_t> image(header.size() + prg.size() + chr.size());
    std::copy(chr.begin(), chr.end(), std::copy(prg.begin(), prg.end(), std::copy(header.begin(), header.end(), image.begin())));
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), image));

    auto made = devsim::makeFlashBoard(c.mapper, c.prgSize, devsim::steadyClock(), c.eraseMs);
    ASSERT_NE(made, nullptr);
    devsim::Board& board = *made;
    // An older image on the chips: programming only clears bits, so without a real erase the new
    // image cannot come back.
    devsim::JedecFlash& prgChip = prgChipOf(board, c.mapper);
    std::fill(prgChip.contents().begin(), prgChip.contents().end(), 0x00);
    if (c.mapper == 0 && c.chrSize != 0) {
        auto& chrChip = static_cast<devsim::FlashNromBoard&>(board).chrChip().contents();
        std::fill(chrChip.begin(), chrChip.end(), 0x00);
    }
    if (c.interrupted) {
        prgChip.write(0x5555, 0xAA);
        prgChip.write(0x2AAA, 0x55);
        prgChip.write(0x5555, 0xA0);
    }
    reader->insert(std::move(made));

    // UNROM 512 must be left with its latch at 0, the power-on bank, after each job.
    auto expectPowerOnBank = [&] {
        if (c.mapper != 30)
            return;
        for (uint32_t a = 0; a < 0x4000; a += 0x3FF)
            ASSERT_EQ(board.cpuRead(static_cast<uint16_t>(0x8000 + a)), prg[a]) << "at $" << std::hex << 0x8000 + a;
    };

    setJob(JobOperation::FlashRom, c, "game.nes");
    ASSERT_EQ(runJobOrCancel(), 1) << lines.join("|").toStdString();
    expectPowerOnBank();
    // A chip larger than the image holds it over and over.
    std::vector<uint8_t> filled;
    while (filled.size() < prgChip.size())
        filled.insert(filled.end(), prg.begin(), prg.end());
    EXPECT_TRUE(prgChip.contents() == filled) << "PRG chip";

    setJob(JobOperation::DumpRom, c, "dump.nes");
    ASSERT_EQ(runJob(), 1) << lines.join("|").toStdString();
    EXPECT_TRUE(sameBytes(testsupport::readAll(dir.file("dump.nes")), image));

    expectPowerOnBank();
}

// Images the flash NROM board cannot take end the job at once and leave the chips as they were.
TEST_F(FlashJobs, RefusedImagesLeaveTheChipsAlone)
{
    struct Refused {
        int mapper;  // of the image and its script
        size_t prgSize;
        size_t chrSize;
        const char* line;
        bool prgErased;  // the PRG erase comes first and cannot see the CHR size
    };
    const Refused refused[] = {
        {0, 64 * KB, 8 * KB, "Flash NROM cannot hold 64 KB of PRG", false},
        {0, 32 * KB, 16 * KB, "Flash NROM cannot hold 16 KB of CHR", true},
        {4, 32 * KB, 8 * KB, "This board cannot be flashed: its mapper script has no erase or flash entry point.", false},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.line);
        const auto header = buildInesHeader(static_cast<int32_t>(r.prgSize), static_cast<int32_t>(r.chrSize), r.mapper,
                                            code(MirroringMode::Vertical), 0);
        std::vector<uint8_t> image(header.begin(), header.end());
        image.resize(header.size() + r.prgSize + r.chrSize, 0x12);
        ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), image));
        auto made = devsim::makeFlashBoard(0, 32 * KB, devsim::steadyClock(), 0);
        auto& chip = static_cast<devsim::FlashNromBoard&>(*made);
        std::fill(chip.prgChip().contents().begin(), chip.prgChip().contents().end(), 0x00);
        std::fill(chip.chrChip().contents().begin(), chip.chrChip().contents().end(), 0x00);
        reader->insert(std::move(made));
        JobFixture::setJob(JobOperation::FlashRom, QString::fromLatin1(CARTOVEX_MAPPER_DIR "/%1.nut").arg(r.mapper),
                           "game.nes", r.mapper, r.prgSize, r.chrSize, 0, MirroringMode::Vertical);
        EXPECT_EQ(runJobOrCancel(), 0);
        EXPECT_TRUE(lines.join("|").contains(r.line)) << lines.join("|").toStdString();
        EXPECT_EQ(std::count(chip.prgChip().contents().begin(), chip.prgChip().contents().end(), r.prgErased ? 0xFF : 0x00),
                  32 * KB);
        EXPECT_EQ(std::count(chip.chrChip().contents().begin(), chip.chrChip().contents().end(), 0x00), 8 * KB);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, FlashBoards, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FlashCase>& info) { return std::string(info.param.name); });

} // namespace
