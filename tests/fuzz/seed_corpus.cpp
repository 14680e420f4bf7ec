// Writes the small seed corpus of every fuzz target: seed_corpus OUTPUT_FOLDER MAPPER_FOLDER makes
// OUTPUT_FOLDER/<target>/ with a few well-formed inputs each.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cartdb/game_database.h"
#include "device/command_sector.h"
#include "formats/ines_header.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

fs::path outputRoot;

void seed(const std::string& target, const std::string& name, const Bytes& bytes)
{
    const fs::path folder = outputRoot / target;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void seed(const std::string& target, const std::string& name, const std::string& text)
{
    seed(target, name, Bytes(text.begin(), text.end()));
}

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }
void appendLe16(Bytes& to, uint16_t value) { append(to, {uint8_t(value), uint8_t(value >> 8)}); }
void appendLe32(Bytes& to, uint32_t value)
{
    appendLe16(to, uint16_t(value));
    appendLe16(to, uint16_t(value >> 16));
}

Bytes image(int mapper, int prgUnits, int chrUnits, int ramSize, bool trainer = false)
{
    const auto header = buildInesHeader(prgUnits * kPrgUnit, chrUnits * kChrUnit, mapper, 0, ramSize);
    Bytes bytes(header.begin(), header.end());
    if (trainer) {
        bytes[6] |= 0x04;
        bytes.resize(bytes.size() + 512, 0x00);
    }
    for (int k = 0; k < prgUnits * kPrgUnit + chrUnits * kChrUnit; ++k)
        bytes.push_back(uint8_t(k * 7));
    return bytes;
}

Bytes sectorOf(sector::Code code, uint8_t flag, uint32_t address, uint32_t count, const Bytes& payload = {})
{
    Bytes s(sector::kSize, 0);
    sector::fill(s.data(), code, flag, address, count);
    std::copy(payload.begin(), payload.end(), s.begin() + sector::kPayloadAt);
    sector::frame(s.data());
    return s;
}

void imageSeeds()
{
    seed("image", "nrom", image(0, 1, 1, 0));
    seed("image", "mmc1-battery", image(1, 2, 1, 8192));
    seed("image", "trainer", image(0, 1, 0, 0, true));
    Bytes cut = image(2, 2, 0, 0);
    cut.resize(20000);
    seed("image", "cut-short", cut);
    seed("image", "header-only", Bytes{'N', 'E', 'S', 0x1A, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

void vreaderSeeds()
{
    auto options = [](uint8_t flags, int16_t mapper, uint8_t wiring, const Bytes& nes, const Bytes& sav) {
        Bytes bytes{flags};
        appendLe16(bytes, uint16_t(mapper));
        append(bytes, {wiring, 0});
        appendLe16(bytes, uint16_t(nes.size()));
        append(bytes, nes);
        append(bytes, sav);
        return bytes;
    };
    seed("vreader_setup", "rom", options(0x02, -1, 0, image(0, 1, 1, 0), {}));
    seed("vreader_setup", "rom-save", options(0x06, 1, 0, image(1, 2, 1, 8192), Bytes(8192, 0x5A)));
    seed("vreader_setup", "wiring", options(0x0A, 4, 1, image(4, 2, 2, 0), {}));
    seed("vreader_setup", "flash-nrom", options(0x23, 0, 0, image(0, 2, 1, 0), {}));
    seed("vreader_setup", "flash-unrom512", options(0x01, 30, 0, {}, {}));
}

void mountTableSeeds()
{
    seed("mount_table", "desktop",
         "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
         "40 22 0:5 / /proc rw shared:12 - proc proc rw\n"
         "87 22 8:1 / /media/user/CARTOVEX rw,nosuid shared:45 - vfat /dev/sdb1 rw,fmask=0022\n"
         "88 22 8:0 / /mnt/reader rw - vfat /dev/sdc rw\n");
    seed("mount_table", "escaped",
         "90 22 0:50 / /run/media/user/NO\\040NAME rw - exfat /dev/sdd1 rw\n"
         "91 22 0:51 / /media/user/a\\134b rw master:3 - vfat /dev/sde1 rw\n"
         "92 22 0:51 / /media/user/a\\134b rw - fuse cartovex-vreader rw\n");
    seed("mount_table", "cut", "23 1 8:1 / /media/x rw -\n- - -\n\n");
}

void lookupSeeds()
{
    GameTables tables = knownTables();
    Bytes known;
    appendLe32(known, tables.romCount ? tables.roms[0].probeKey : 0);
    appendLe16(known, 7);
    seed("lookup", "known-key", known);
    seed("lookup", "probe", Bytes(8192, 0xFF));
}

void readerAnswerSeeds()
{
    auto answers = [](uint8_t flags, uint32_t offset, uint16_t count, size_t window) {
        Bytes bytes{flags};
        appendLe16(bytes, 0x0800);
        appendLe32(bytes, offset);
        appendLe16(bytes, count);
        for (int k = 0; k < 16; ++k)
            bytes.push_back(uint8_t(0x10 + k));
        append(bytes, {'V', 'K', '3', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        for (size_t k = 0; k < window; ++k)
            bytes.push_back(uint8_t(k ^ (k >> 8)));
        return bytes;
    };
    seed("reader_answers", "whole-window", answers(0x00, 0xE000, 0x2000, 0x10000));
    seed("reader_answers", "unaligned", answers(0x01, 0x8123, 0x0500, 0x9000));
    seed("reader_answers", "short-reads", answers(0x02, 0xE000, 0x0010, 0xF000));
}

void commandFileSeeds()
{
    auto commands = [](uint8_t board, const std::vector<Bytes>& sectors) {
        Bytes bytes{board, 0};
        for (const Bytes& s : sectors)
            append(bytes, s);
        return bytes;
    };
    using sector::Code;
    seed("command_file", "init-info",
         commands(0, {sectorOf(Code::Initialise, 0, 0, 0, {0}), sectorOf(Code::DeviceInfo, 0, 0, 0)}));
    seed("command_file", "register-writes",
         commands(1, {sectorOf(Code::CpuWrite, 0, 0x8000, 1, {0x80}), sectorOf(Code::CpuWrite, 0, 0xE000, 1, {3}),
                      sectorOf(Code::PpuWrite, 0, 0x2000, 1, {0x11})}));
    Bytes configure(16, 0);
    configure[0] = 0x55;
    configure[1] = 0xD5;
    configure[4] = 0xAA;
    configure[5] = 0xAA;
    seed("command_file", "flash-nrom",
         commands(0xFE, {sectorOf(Code::FlashConfigure, 0, 0, 0, configure),
                         sectorOf(Code::CpuFlashWrite, 0, 0xD555, 1, {0xAA}),
                         sectorOf(Code::PrgFlashProgram, 0, 0x8000, 32, Bytes(32, 0x42)),
                         sectorOf(Code::ChrFlashProgram, 0, 0x0000, 16, Bytes(16, 0x24))}));
    Bytes broken = sectorOf(Code::CpuWrite, 0, 0x8000, 1, {1});
    broken[511] ^= 1;
    broken.resize(broken.size() + 100, 0x5A);
    seed("command_file", "bad-crc-and-tail", commands(0xFF, {broken}));
}

} // namespace

void scriptSeeds(const fs::path& root, const fs::path& mapperFolder);

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: seed_corpus OUTPUT_FOLDER MAPPER_FOLDER\n");
        return 2;
    }
    outputRoot = argv[1];
    imageSeeds();
    vreaderSeeds();
    mountTableSeeds();
    lookupSeeds();
    readerAnswerSeeds();
    commandFileSeeds();
    scriptSeeds(outputRoot, argv[2]);
    return 0;
}
