// Learned rows: searched after the built-in ones, their titles kept in place, and the count of
// titles "Info" can reach.
#include "cartdb/learned_roms.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

RomRow row(const char16_t* title, uint32_t key, uint32_t prgCrc, int32_t prgSize = 16384)
{
    RomRow r;
    r.title = title;
    r.probeKey = key;
    r.prgCrc32 = prgCrc;
    r.prgSize = prgSize;
    return r;
}

const RomEntry kRoms[] = {
    {u"built-in A", 0, 0, 0xA0000000u, 16384, 0, 0, 0x00000001u, 0},
    {u"size 0", 0, 0, 0xB0000000u, 0, 0, 0, 0x00000002u, 0},
};
const TitleEntry kTitles[] = {
    {u"A", u"1985/1/1", u"P", u"a", 1, 0xA0000000u, 16, 0, 0, 0, u"-"},
    {u"B", u"1985/1/1", u"P", u"b", 1, 0xB0000000u, 16, 0, 0, 0, u"-"},
    {u"C", u"1985/1/1", u"P", u"c", 0, 0xC0000000u, 16, 0, 0, 2, u"SRAM 8KB"},
    {u"C again", u"1985/1/1", u"P", u"c2", 0, 0xC0000000u, 16, 0, 0, 2, u"-"},
    {u"D", u"1985/1/1", u"P", u"d", 0, 0xD0000000u, 16, 0, 0, 3, u"-"},
};

} // namespace

TEST(LearnedRoms, AreSearchedAfterTheBuiltInRowsAndKeepTheirTitles)
{
    LearnedRoms learned;
    learned.add(row(u"learned over a built-in key", 0x00000001u, 0xD0000000u));
    // Enough rows, with titles longer and shorter than any small-string buffer, to move a vector.
    for (uint32_t i = 0; i < 64; ++i)
        learned.add(
            row(i % 2 ? u"C" : u"a title well beyond any small-string buffer of the library", 0x100u + i, 0xC0000000u));
    GameTables tables{kRoms, std::size(kRoms), kTitles, std::size(kTitles), learned.entries(), learned.size()};

    CartridgeInfo info;
    ASSERT_EQ(lookupCartridge(0x00000001u, info, tables), 16384u);
    EXPECT_EQ(std::u16string(info.title), u"built-in A"); // the built-in row wins
    info = CartridgeInfo{};
    ASSERT_EQ(lookupCartridge(0x100u, info, tables), 16384u);
    EXPECT_EQ(std::u16string(info.title), u"a title well beyond any small-string buffer of the library");
    EXPECT_EQ(std::u16string(info.notes), u"SRAM 8KB"); // from the first title row of its PRG CRC
    EXPECT_EQ(info.mapper, 2);
    info = CartridgeInfo{};
    ASSERT_EQ(lookupCartridge(0x13Fu, info, tables), 16384u);
    EXPECT_EQ(std::u16string(info.title), u"C");

    EXPECT_EQ(findProbeKey(0x00000002u, tables), &kRoms[1]); // a size-0 row still holds its key
    EXPECT_EQ(findProbeKey(0x100u, tables), learned.entries() + 1);
    EXPECT_EQ(findProbeKey(0x99999999u, tables), nullptr);

    learned.clear();
    EXPECT_EQ(learned.size(), 0u);
    EXPECT_TRUE(learned.rows().empty());
}

TEST(LearnedRoms, ReachableTitlesCountEachPrgCrcOnceAndOnlyThroughWinningRows)
{
    LearnedRoms learned;
    GameTables tables{kRoms, std::size(kRoms), kTitles, std::size(kTitles), learned.entries(), learned.size()};
    EXPECT_EQ(reachableTitleCount(tables), 1u); // A; B only through a size-0 row

    learned.add(row(u"C", 0x10u, 0xC0000000u));
    learned.add(row(u"C copy", 0x11u, 0xC0000000u)); // same title rows: counted once
    learned.add(row(u"D under a taken key", 0x00000001u, 0xD0000000u)); // never reached
    tables.learned = learned.entries();
    tables.learnedCount = learned.size();
    EXPECT_EQ(reachableTitleCount(tables), 2u);

    learned.add(row(u"D", 0x12u, 0xD0000000u));
    tables.learned = learned.entries();
    tables.learnedCount = learned.size();
    EXPECT_EQ(reachableTitleCount(tables), 3u);
}

TEST(LearnedRoms, KnownTablesCarryTheProcessesLearnedRows)
{
    learnedRoms().clear();
    const std::size_t before = reachableTitleCount(knownTables());
    EXPECT_EQ(before, 2u); // Donkey Kong and Dragon Quest IV
    learnedRoms().add(row(u"Donkey Kong again", 0x0BADC0DEu, 0x06D1A012u));
    EXPECT_EQ(knownTables().learnedCount, 1u);
    EXPECT_EQ(reachableTitleCount(knownTables()), before); // already reachable
    CartridgeInfo info;
    EXPECT_EQ(lookupCartridge(0x0BADC0DEu, info), 16384u);
    EXPECT_EQ(std::u16string(info.publisher), u"任天堂");
    learnedRoms().clear();
}
