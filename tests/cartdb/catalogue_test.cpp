// The catalogue of every region: each entry's NES 2.0 header, built from its fields, against the
// CRC-32 of the headered file in the public catalogue, without any ROM bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <QString>

#include "cartdb/crc32.h"
#include "cartdb/game_database.h"

namespace {

const TitleEntry* entryNamed(const char* name)
{
    for (std::size_t i = 0; i < catalogueTableSize; ++i)
        if (QString::fromUtf16(catalogueTable[i].localTitle) == QString::fromUtf8(name))
            return &catalogueTable[i];
    return nullptr;
}

const CatalogueHeader& headerOf(const TitleEntry* entry)
{
    return catalogueHeaders[static_cast<std::size_t>(entry - catalogueTable)];
}

// CRC-32 of the file the entry's header makes: header, PRG, CHR.
uint32_t fileCrc(const TitleEntry& e, const CatalogueHeader& h)
{
    const int32_t prg = e.prgKb * 1024;
    const int32_t chr = e.chrKb * 1024;
    const auto header = buildNes2Header(prg, chr, e.mapper, h.nametable, h.battery != 0, h.fields);
    const uint32_t body = chr ? crc32Combine(e.prgCrc32, e.chrCrc32, static_cast<uint64_t>(chr)) : e.prgCrc32;
    return crc32Combine(crc32(header.data(), header.size()), body, static_cast<uint64_t>(prg + chr));
}

} // namespace

TEST(Catalogue, TenBoardsHeadersGiveTheHeaderedFileCrc)
{
    struct Case {
        const char* name;
        int32_t mapper;
        int32_t submapper;
        int32_t prgNvram;
        int32_t chrRam;
        int32_t nametable;
    };
    const Case cases[] = {
        {"Dragon Warrior IV (USA)", 1, 0, 8192, 8192, 1},                    // SUROM, 512 KB
        {"B-Wings (Jpn)", 185, 7, 0, 0, 1},                                  // CHR enabled by latch value 3
        {"Dragon Ball Z II - Gekishin Freeza!! (Jpn)", 16, 5, 256, 0, 1},     // LZ93D50 with a 24C02
        {"Kyonshiizu 2 (Jpn)", 80, 0, 128, 0, 1},                            // X1-005's 128 bytes
        {"Sky Kid (Jpn)", 206, 1, 0, 0, 0},                                  // Namco 3407-style variant
        {"Rad Racer II (USA)", 4, 0, 0, 0, 4},                               // four-screen
        {"Castlevania (USA)", 2, 2, 0, 8192, 0},                             // CHR RAM
        {"Bible Adventures (USA)", 11, 0, 0, 0, 0},                          // sold only in North America
        {"Super Mario Bros. (World)", 0, 0, 0, 0, 0},
        {"Donkey Kong (Jpn)", 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const TitleEntry* entry = entryNamed(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        const CatalogueHeader& h = headerOf(entry);
        EXPECT_EQ(entry->mapper, c.mapper) << c.name;
        EXPECT_EQ(h.fields.submapper, c.submapper) << c.name;
        EXPECT_EQ(h.fields.prgNvram, c.prgNvram) << c.name;
        EXPECT_EQ(h.battery != 0, c.prgNvram != 0) << c.name;
        EXPECT_EQ(h.fields.chrRam, c.chrRam) << c.name;
        EXPECT_EQ(h.nametable, c.nametable) << c.name;
        EXPECT_TRUE(h.check == HeaderCheck::Exact || h.check == HeaderCheck::Near) << c.name;
        EXPECT_EQ(fileCrc(*entry, h), h.nesCrc32) << c.name;
    }
}

// What the converter marked as passing passes here too, by the program's own header writer; what
// it marked as differing does not.
TEST(Catalogue, EveryHeaderMarkedAsPassingPasses)
{
    std::size_t passing = 0;
    for (std::size_t i = 0; i < catalogueTableSize; ++i) {
        const TitleEntry& e = catalogueTable[i];
        const CatalogueHeader& h = catalogueHeaders[i];
        if (h.check == HeaderCheck::Unchecked)
            continue;
        const bool passes = fileCrc(e, h) == h.nesCrc32;
        EXPECT_EQ(passes, h.check != HeaderCheck::Differs) << QString::fromUtf16(e.localTitle).toStdString();
        passing += passes ? 1 : 0;
    }
    EXPECT_GT(passing, catalogueTableSize / 2);
}

TEST(Catalogue, HoldsEveryTitleRowsDumpAndMatchesAfterIt)
{
    const GameTables tables = knownTables();
    for (std::size_t i = 0; i < titleTableSize; ++i) {
        const TitleEntry& t = titleTable[i];
        const TitleEntry* entry = catalogueEntryOf(tables, t.prgCrc32, t.chrCrc32, t.prgKb * 1024, t.chrKb * 1024);
        EXPECT_NE(catalogueHeaderOf(tables, entry), nullptr)
            << QString::fromUtf16(t.englishTitle).toStdString();
        const TitleEntry* first =
            firstNamedDump(tables, [&t](const TitleEntry& e) { return e.prgCrc32 == t.prgCrc32; });
        EXPECT_FALSE(inCatalogue(tables, first));
    }
    EXPECT_GT(catalogueTableSize, 4000u);
}
