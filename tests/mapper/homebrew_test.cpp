// Real homebrew NROM images (fetched into .cache/roms by tools/setup.sh) on the NROM board model,
// dumped through the shipped mapper 0 script: the file must equal the image. Their headers are plain
// iNES headers, so the header the job builds from the settings is the image's own.
#include <QString>

#include "devsim/board_factory.h"
#include "formats/ines_header.h"
#include "support/job_fixture.h"

namespace {

class Homebrew : public JobFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(Homebrew, DumpsBackIdentical)
{
    const std::vector<uint8_t> file = testsupport::readAll(std::string(CARTOVEX_ROM_CACHE "/") + GetParam());
    ASSERT_GE(file.size(), size_t{kInesHeaderSize}) << "missing; run tools/setup.sh to fetch the homebrew images";
    ASSERT_TRUE(imageFits(file.data(), static_cast<int64_t>(file.size())));
    ASSERT_EQ(file[6] >> 4 | (file[7] & 0xF0), 0) << "not an NROM image";
    const ImageSizes sizes = imageSizes(file.data());
    // Only what the header announces: nes15-NTSC.nes carries 4096 more bytes after its CHR.
    const std::vector<uint8_t> image(file.begin(), file.begin() + kInesHeaderSize + sizes.prgSize + sizes.chrSize);

    devsim::Cartridge cartridge;
    cartridge.prg.assign(image.begin() + kInesHeaderSize, image.begin() + kInesHeaderSize + sizes.prgSize);
    cartridge.chr.assign(image.begin() + kInesHeaderSize + sizes.prgSize, image.end());  // empty: CHR RAM
    auto board = devsim::makeBoard(0, cartridge);
    ASSERT_NE(board, nullptr);
    reader->insert(std::move(board));

    setJob(JobOperation::DumpRom, QString::fromLatin1(CARTOVEX_MAPPER_DIR "/0.nut"), "dump.nes", 0,
           static_cast<size_t>(sizes.prgSize), static_cast<size_t>(sizes.chrSize), 0,
           (image[6] & 0x01) ? MirroringMode::Vertical : MirroringMode::Horizontal);
    ASSERT_EQ(runJob(), 1) << lines.join("|").toStdString();

    EXPECT_TRUE(sameBytes(testsupport::readAll(dir.file("dump.nes")), image));
}

INSTANTIATE_TEST_SUITE_P(Images, Homebrew,
                         ::testing::Values("efp.nes", "efpbw.nes", "nes15-NTSC.nes", "croom.nes", "lj65.nes"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* p = info.param; *p && *p != '.'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
