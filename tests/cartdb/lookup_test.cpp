#include "cartdb/game_database.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

std::u16string text(const char16_t* s)
{
    return s ? std::u16string(s) : std::u16string(u"<absent>");
}

} // namespace

TEST(LookupBuiltIn, DonkeyKongTakesItsTitleRow)
{
    CartridgeInfo info;
    ASSERT_EQ(lookupCartridge(0xA121D339u, info), 16384u);
    EXPECT_EQ(text(info.title), u"Donkey Kong (Japan)");
    EXPECT_EQ(text(info.localTitle), u"ドンキーコング [V1.0]");
    EXPECT_EQ(text(info.publisher), u"任天堂");
    EXPECT_EQ(text(info.date), u"1983/7/15");
    EXPECT_EQ(text(info.notes), u"-");
    EXPECT_EQ(info.prgSize, 16384);
    EXPECT_EQ(info.chrSize, 8192);
    EXPECT_EQ(info.prgCrc32, 0x06D1A012u);
    EXPECT_EQ(info.chrCrc32, 0xA21D7C2Eu);
    EXPECT_EQ(info.mirroring, 1);
    EXPECT_EQ(info.mapper, 0);
}

TEST(LookupBuiltIn, DragonQuestIvTitleRowReplacesMirroring)
{
    CartridgeInfo info;
    ASSERT_EQ(lookupCartridge(0x689842E4u, info), 524288u);
    EXPECT_EQ(text(info.title), u"Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)");
    EXPECT_EQ(text(info.localTitle), u"ドラゴンクエストⅣ 導かれし者たち [V1.1]");
    EXPECT_EQ(text(info.publisher), u"エニックス");
    EXPECT_EQ(text(info.date), u"1990/2/11");
    EXPECT_EQ(text(info.notes), u"SRAM 8KB");
    EXPECT_EQ(info.mirroring, 3); // the romTable row says 1
    EXPECT_EQ(info.mapper, 1);
    EXPECT_EQ(info.chrSize, 0);
    EXPECT_EQ(info.chrCrc32, 0u);
}

TEST(LookupBuiltIn, AllZeroKeyReachesDuMaRacingOnly)
{
    CartridgeInfo info;
    ASSERT_EQ(lookupCartridge(0xD8F49994u, info), 32768u);
    EXPECT_EQ(text(info.title), u"1991 Du Ma Racing (Asia) (Unl)");
    EXPECT_EQ(info.mapper, 172);
    EXPECT_EQ(info.prgSize, 32768);
    EXPECT_EQ(info.chrSize, 32768);
    // No Japanese release: the catalogue names it.
    EXPECT_EQ(text(info.localTitle), u"1991 Du Ma Racing (Tw)");
    EXPECT_EQ(text(info.notes), u"-");
}

TEST(LookupBuiltIn, UnknownKeysLeaveInfoUntouched)
{
    for (uint32_t key : {0xB4293435u /* all 0xFF */, 0x00000000u, 0x12345678u}) {
        CartridgeInfo info;
        EXPECT_EQ(lookupCartridge(key, info), 0u) << std::hex << key;
        EXPECT_EQ(info.title, nullptr);
        EXPECT_EQ(info.prgSize, 0);
        EXPECT_EQ(info.mapper, 0);
    }
}

// A small table that shows the order rules without the real data.
class LookupSmallTable : public ::testing::Test {
protected:
    static constexpr RomEntry roms[] = {
        // Its PRG CRC has a title row, which a lookup must not reach through a size-0 row.
        {u"first of key 1", 0, 0, 0x33333333u, 0, 0, 0, 0x00000001u, 4},
        {u"second of key 1", 1, 0, 0x22222222u, 32768, 0, 8192, 0x00000001u, 2},
        {u"first of key 2", 1, 0, 0x33333333u, 16384, 0xAAAAAAAAu, 8192, 0x00000002u, 0},
        {u"second of key 2", 0, 0, 0x44444444u, 16384, 0, 0, 0x00000002u, 3},
        {u"no title row", 4, 1, 0x55555555u, 65536, 0, 0, 0x00000003u, 7},
    };
    static constexpr TitleEntry titles[] = {
        {u"T1", u"1986/1/2", u"P1", u"L1", 3, 0x33333333u, 16, 0xAAAAAAAAu, 8, 66, u"SRAM 8KB"},
        {u"T2", u"1987/?/?", u"P2", u"L2", 0, 0x33333333u, 16, 0, 0, 1, u"-"},
        {u"T3", u"1988/?/?", u"P3", u"L3", 0, 0x22222222u, 32, 0, 0, 255, u"??"},
    };
    GameTables tables{roms, std::size(roms), titles, std::size(titles)};
};

TEST_F(LookupSmallTable, ZeroPrgSizeInTheFirstRowHidesLaterRowsWithTheKey)
{
    CartridgeInfo info;
    EXPECT_EQ(lookupCartridge(0x00000001u, info, tables), 0u);
    // The row is copied before its size is checked; titleTable is not consulted.
    EXPECT_EQ(text(info.title), u"first of key 1");
    EXPECT_EQ(info.mapper, 4);
    EXPECT_EQ(info.date, nullptr);
}

TEST_F(LookupSmallTable, FirstRowWinsInBothTables)
{
    CartridgeInfo info;
    ASSERT_EQ(lookupCartridge(0x00000002u, info, tables), 16384u);
    EXPECT_EQ(text(info.title), u"first of key 2");
    EXPECT_EQ(text(info.localTitle), u"L1");
    EXPECT_EQ(text(info.notes), u"SRAM 8KB");
    EXPECT_EQ(info.mirroring, 3);
    EXPECT_EQ(info.mapper, 66);
    EXPECT_EQ(info.chrCrc32, 0xAAAAAAAAu);
}

TEST_F(LookupSmallTable, RomRowWithoutTitleRowKeepsItsOwnValues)
{
    CartridgeInfo info;
    ASSERT_EQ(lookupCartridge(0x00000003u, info, tables), 65536u);
    EXPECT_EQ(text(info.title), u"no title row");
    EXPECT_EQ(info.mirroring, 4);
    EXPECT_EQ(info.mapper, 7);
    EXPECT_EQ(info.localTitle, nullptr);
    EXPECT_EQ(info.notes, nullptr);
}
