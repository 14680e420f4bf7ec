// Command sectors as they reach the device: framing, codes, addresses, chunking.
#include <gtest/gtest.h>

#include "device/blowfish.h"
#include "device/bus_operations.h"
#include "device/command_sector.h"
#include "device/device_link.h"
#include "device/payload_cipher.h"
#include "support/reader_fixture.h"
#include "support/temp_dir.h"

namespace {

using Link = testsupport::ReaderFixture;

TEST(Crc16, XmodemCheckValueAndMarkerShortcut)
{
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc16Xmodem(check, sizeof check), 0x31C3);
    const uint8_t marker = 0x5A;
    EXPECT_EQ(crc16Xmodem(&marker, 1), 0xFBBF);
}

TEST_F(Link, KnownSectorsCarryTheirKnownCrcs)
{
    struct Case {
        const char* what;
        uint32_t (*send)();
        uint8_t crcHigh;
        uint8_t crcLow;
    };
    const Case cases[] = {
        {"device info", [] { uint8_t b[16]; return static_cast<uint32_t>(readDeviceInfo(b, 16)); }, 0x54, 0x36},
        {"initialise, new adapter", [] { return initDevice(false); }, 0xEE, 0x21},
        {"initialise, old adapter", [] { return initDevice(true); }, 0x64, 0x31},
    };
    for (const Case& c : cases) {
        reader->clearCommandLog();
        ASSERT_TRUE(findDevice());
        EXPECT_NE(c.send(), 0u) << c.what;
        const auto writes = reader->commandWrites();
        ASSERT_EQ(writes.size(), 1u) << c.what;
        ASSERT_EQ(writes[0].size(), 512u) << c.what;
        EXPECT_EQ(writes[0][0], 0x5A) << c.what;
        EXPECT_EQ(writes[0][510], c.crcHigh) << c.what;
        EXPECT_EQ(writes[0][511], c.crcLow) << c.what;
    }
    const auto log = reader->commandLog();
    EXPECT_EQ(log.back().raw[3], 1);
    EXPECT_EQ(log.back().raw[12], 1);
    EXPECT_TRUE(reader->oldAdapter());
}

TEST_F(Link, EverySectorOfAMultiSectorBufferIsFramedAndSentInOneWrite)
{
    ASSERT_TRUE(findDevice());
    uint8_t buffer[1024] = {};
    buffer[1] = 0x0E;
    buffer[2] = 0x05;
    buffer[512 + 1] = 0x0E;
    buffer[512 + 2] = 0x08;
    EXPECT_EQ(sendCommandSectors(buffer, sizeof buffer), 1024u);
    ASSERT_EQ(reader->commandWrites().size(), 1u);
    const auto log = reader->commandLog();
    ASSERT_EQ(log.size(), 2u);
    for (const auto& entry : log) {
        EXPECT_TRUE(entry.intact);
        EXPECT_EQ(entry.raw[0], 0x5A);
    }
    EXPECT_EQ(log[1].code, 0x080E);
}

TEST_F(Link, PairWritesKeepTheLow16AddressBitsAndLow8ValueBits)
{
    ASSERT_TRUE(findDevice());
    const int32_t addresses[] = {0x12345, 0x8000};
    const int32_t values[] = {0x1FF, -1};
    EXPECT_EQ(cpuWritePairs(addresses, values, 2), 1024u);
    EXPECT_EQ(ppuWritePairs(addresses, values, 1), 512u);
    EXPECT_EQ(cpuFlashWritePairs(addresses, values, 1), 512u);
    const auto log = reader->commandLog();
    ASSERT_EQ(log.size(), 4u);
    const uint16_t codes[] = {0x050E, 0x050E, 0x080E, 0x060E};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].code, codes[i]);
        EXPECT_EQ(log[i].count, 1u);
    }
    EXPECT_EQ(log[0].raw[4], 0x45);
    EXPECT_EQ(log[0].raw[5], 0x23);
    EXPECT_EQ(log[0].raw[6], 0x00);
    EXPECT_EQ(log[0].raw[12], 0xFF);
    EXPECT_EQ(log[1].raw[12], 0xFF);
    EXPECT_EQ(log[0].raw[13], 0x00);
}

TEST_F(Link, SaveRamBytesGoOutAsOneCpuWritePerByte)
{
    ASSERT_TRUE(findDevice());
    const uint8_t bytes[] = {0x11, 0x22, 0x33};
    EXPECT_EQ(saveRamBytes(0x6000, bytes, 3), 1536u);
    const auto log = reader->commandLog();
    ASSERT_EQ(log.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(log[i].code, 0x050E);
        EXPECT_EQ(log[i].address, 0x6000 + i);
        EXPECT_EQ(log[i].payload, std::vector<uint8_t>{bytes[i]});
    }
}

TEST_F(Link, FlashConfigureSendsTheLow16BitsOfEachValue)
{
    ASSERT_TRUE(findDevice());
    const int32_t values[4] = {0x5555, 0x2AAA, 0, 0x10000};
    EXPECT_EQ(flashConfigure(values), 512u);
    const auto raw = reader->commandLog().at(0).raw;
    EXPECT_EQ(raw[1], 0x0E);
    EXPECT_EQ(raw[2], 0x0B);
    const uint8_t expected[] = {0x55, 0x55, 0, 0, 0xAA, 0x2A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), raw.begin() + 12));
    EXPECT_EQ(reader->flashSettings().unlock1, 0x5555);
    EXPECT_EQ(reader->flashSettings().unlock2, 0x2AAA);
    EXPECT_EQ(reader->flashSettings().banks, 0x0000);
}

// Chunk layout of flash block writes; bytes 12..19 are enciphered, the rest is plain.
TEST_F(Link, FlashBlocksAreCutInto480ByteChunks)
{
    ASSERT_TRUE(findDevice());
    struct Case {
        uint32_t address;
        uint32_t length;
        std::vector<uint32_t> addresses;
        std::vector<uint32_t> lengths;
    };
    const Case cases[] = {
        {0x8000, 1000, {0x8000, 0x81E0, 0x83C0}, {480, 480, 40}},
        {0x8000, 960, {0x8000, 0x81E0}, {480, 480}},
        {0xFE00, 485, {0xFE00, 0xFFE0}, {480, 5}},
        {0xFF00, 600, {0xFF00, 0x00E0}, {480, 120}},
    };
    uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    setPayloadKey(key);
    Blowfish cipher;
    cipher.setKey(key, 8);
    for (const Case& c : cases) {
        reader->clearCommandLog();
        const std::vector<uint8_t> source = testsupport::patternBytes(c.length, c.length);
        EXPECT_EQ(prgFlashProgram(c.address, source.data(), c.length), c.addresses.size() * 512);
        ASSERT_EQ(reader->commandWrites().size(), 1u);
        const auto log = reader->commandLog();
        ASSERT_EQ(log.size(), c.addresses.size());
        for (size_t k = 0; k < log.size(); ++k) {
            const auto& raw = log[k].raw;
            EXPECT_EQ(log[k].code, 0x090E);
            EXPECT_EQ(log[k].address, c.addresses[k]) << "chunk " << k;
            EXPECT_EQ(raw[6], 0);
            EXPECT_EQ(raw[7], 0);
            EXPECT_EQ(log[k].count, c.lengths[k]);
            // Plain bytes 20.. up to the chunk end, zeros after it.
            const size_t start = 480 * k;
            for (size_t i = 8; i < 498; ++i) {
                const uint8_t expected = i < c.lengths[k] ? source[start + i] : 0;
                ASSERT_EQ(raw[12 + i], expected) << "chunk " << k << " byte " << i;
            }
            // Deciphering bytes 12..19 gives the chunk's first 8 bytes, zero-padded.
            uint32_t left = sector::readLe32(&raw[12]);
            uint32_t right = sector::readLe32(&raw[16]);
            cipher.decrypt(left, right);
            uint8_t plain[8];
            sector::writeLe32(plain, left);
            sector::writeLe32(plain + 4, right);
            for (size_t i = 0; i < 8; ++i)
                EXPECT_EQ(plain[i], i < c.lengths[k] ? source[start + i] : 0) << "chunk " << k;
        }
    }
    reader->clearCommandLog();
    const uint8_t one = 0xAB;
    EXPECT_EQ(chrFlashProgram(0x0000, &one, 1), 512u);
    EXPECT_EQ(reader->commandLog().at(0).code, 0x0A0E);
}

TEST_F(Link, NothingToSendStillTruncatesTheCommandFileAndCountsAsFailure)
{
    testsupport::TempDir dir;
    testsupport::writeAll(dir.file("CMD.CMD"), std::vector<uint8_t>(512, 1));
    devsim::InstalledDrives folder({devsim::InstalledDrives::folder('E', dir.path())});
    ASSERT_EQ(probeDrive('E'), 0);  // no status file, but the letter is now E
    EXPECT_EQ(sendCommandSectors(nullptr, 0), 0u);
    EXPECT_TRUE(testsupport::readAll(dir.file("CMD.CMD")).empty());
    EXPECT_EQ(cpuWritePairs(nullptr, nullptr, 0), 0u);
    EXPECT_EQ(prgFlashProgram(0x8000, nullptr, 0), 0u);
}

// Buffers outside the contract: a cut-off last sector is sent unframed (never framed past the
// buffer's end), and a command larger than one write can carry is refused before anything is
// read or allocated.
TEST_F(Link, PartialAndOversizedCommandBuffersStayInBounds)
{
    ASSERT_TRUE(findDevice());
    std::vector<uint8_t> partial(700, 0);
    partial[1] = 0x0E;
    partial[2] = 0x05;
    EXPECT_EQ(sendCommandSectors(partial.data(), 700), 700u);
    const auto log = reader->commandLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].intact);
    EXPECT_FALSE(log[1].intact) << "the reader logs the cut-off sector as bad";

    reader->clearCommandLog();
    const int32_t one = 0x8000;
    uint8_t byte = 0;
    struct Case {
        const char* what;
        uint32_t (*send)(const int32_t*, uint8_t*);
    };
    const Case cases[] = {
        {"4M pairs", [](const int32_t* a, uint8_t*) { return cpuWritePairs(a, a, 0x400000); }},
        {"256M save-RAM bytes", [](const int32_t*, uint8_t* b) { return saveRamBytes(0x6000, b, 0x10000000); }},
        {"4 GB flash block", [](const int32_t*, uint8_t* b) { return prgFlashProgram(0x8000, b, 0xFFFFFFFF); }},
        {"length past one write",
         [](const int32_t*, uint8_t* b) { return sendCommandSectors(b, 0x80000000); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.send(&one, &byte), 0u) << c.what;
    EXPECT_TRUE(reader->commandWrites().empty());
}

// Blowfish against the published vectors. The payload cipher takes each 32-bit half
// little-endian, so the vectors' big-endian halves are reversed before and after.
TEST(PayloadCipher, MatchesPublishedVectorsWithEachHalfReversed)
{
    struct Vector {
        uint64_t key;
        uint64_t plain;
        uint64_t cipher;
    };
    const Vector vectors[] = {
        {0x0000000000000000, 0x0000000000000000, 0x4EF997456198DD78},
        {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x51866FD5B85ECB8A},
        {0x3000000000000000, 0x1000000000000001, 0x7D856F9A613063F2},
        {0x1111111111111111, 0x1111111111111111, 0x2466DD878B963C9D},
        {0x0123456789ABCDEF, 0x1111111111111111, 0x61F9C3802281B096},
    };
    auto bigEndian = [](uint64_t value, uint8_t* out) {
        for (int i = 0; i < 8; ++i)
            out[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
    };
    auto reverseHalves = [](uint8_t* block) {
        std::reverse(block, block + 4);
        std::reverse(block + 4, block + 8);
    };
    for (const Vector& v : vectors) {
        uint8_t key[8];
        uint8_t block[8];
        uint8_t expected[8];
        bigEndian(v.key, key);
        bigEndian(v.plain, block);
        bigEndian(v.cipher, expected);
        setPayloadKey(key);
        reverseHalves(block);
        encipherBlocks(block, 8);
        reverseHalves(block);
        EXPECT_TRUE(std::equal(block, block + 8, expected)) << std::hex << v.key;

        Blowfish cipher;
        cipher.setKey(key, 8);
        uint32_t left = static_cast<uint32_t>(v.cipher >> 32);
        uint32_t right = static_cast<uint32_t>(v.cipher);
        cipher.decrypt(left, right);
        EXPECT_EQ((static_cast<uint64_t>(left) << 32) | right, v.plain);
    }
}

} // namespace
