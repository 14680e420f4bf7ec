// The reader as a Windows program meets it: found among the system's own drives, identified and
// dumped. CARTOVEX_READER_IMAGE names the image the mounted reader serves (a mapper 0 cartridge)
// and CARTOVEX_READER_DRIVE the letter it is mounted at; without them there is nothing to test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cartdb/crc32.h"
#include "cartdb/game_database.h"
#include "device/device_link.h"
#include "platform/volume_lock.h"
#include "platform/volumes.h"

namespace {

struct Image {
    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr;
};

bool loadImage(const std::string& path, Image* image)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 16 || bytes[0] != 'N' || bytes[1] != 'E' || bytes[2] != 'S')
        return false;
    const size_t prg = bytes[4] * 16384u;
    const size_t chr = bytes[5] * 8192u;
    if (bytes.size() < 16 + prg + chr)
        return false;
    image->prg.assign(bytes.begin() + 16, bytes.begin() + 16 + prg);
    image->chr.assign(bytes.begin() + 16 + prg, bytes.begin() + 16 + prg + chr);
    return true;
}

class WineReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("CARTOVEX_READER_IMAGE");
        const char* drive = std::getenv("CARTOVEX_READER_DRIVE");
        if (!path || !drive || !*drive)
            GTEST_SKIP() << "no reader mounted for this run";
        letter = drive[0];
        ASSERT_TRUE(loadImage(path, &image)) << path;
        device::resetLinkState();
    }
    void TearDown() override { device::resetLinkState(); }

    char letter = 0;
    Image image;
};

TEST_F(WineReader, FindsIdentifiesAndDumpsTheCartridge)
{
    ASSERT_EQ(platform::driveType(letter), platform::DriveType::Removable);
    ASSERT_EQ(findDevice(), 1);
    EXPECT_EQ(device::driveLetter(), letter);
    ASSERT_EQ(initDevice(false), 512u);
    ASSERT_EQ(device::lockReader(), device::ReaderHold::Held);

    // Identification: the last 8 KB of PRG, read twice.
    std::vector<uint8_t> probe(8192), again(8192, 0xCC);
    ASSERT_EQ(readDataWindow(0xE000, probe.data(), 8192), 8192u);
    ASSERT_EQ(readDataWindow(0xE000, again.data(), 8192), 8192u);
    EXPECT_EQ(probe, again);
    const uint32_t crc = crc32(probe.data(), probe.size());
    EXPECT_EQ(crc, crc32(image.prg.data() + image.prg.size() - 8192, 8192));
    CartridgeInfo info;
    const uint32_t known = lookupCartridge(crc, info);
    EXPECT_TRUE(known == 0 || known == image.prg.size());

    // The dump as mapper 0's script asks for it: PRG ends at $FFFF, CHR starts at PPU $0000.
    const uint32_t prgSize = static_cast<uint32_t>(image.prg.size());
    std::vector<uint8_t> prg(prgSize);
    ASSERT_EQ(readDataWindow(0x10000 - prgSize, prg.data(), prgSize), prgSize);
    EXPECT_TRUE(prg == image.prg) << "PRG differs from the image";
    if (!image.chr.empty()) {
        const uint32_t chrSize = static_cast<uint32_t>(image.chr.size());
        std::vector<uint8_t> chr(chrSize);
        ASSERT_EQ(readDataWindow(0, chr.data(), chrSize), chrSize);
        EXPECT_TRUE(chr == image.chr) << "CHR differs from the image";
    }
    // Short reads come from their block.
    uint8_t last = 0;
    ASSERT_EQ(readDataWindow(0xFFFF, &last, 1), 1u);
    EXPECT_EQ(last, image.prg.back());

    // The reader is held against every other program until the link lets it go.
    platform::Drive drive;
    ASSERT_TRUE(platform::lookupDrive(letter, &drive));
    int other = -1;
    EXPECT_EQ(platform::lockVolume(drive, &other), platform::VolumeLockResult::Busy);
    device::unlockReader();
    ASSERT_EQ(platform::lockVolume(drive, &other), platform::VolumeLockResult::Held);
    platform::unlockVolume(other);
}

} // namespace
