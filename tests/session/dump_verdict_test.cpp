// The verdict on a finished dump, from its CRCs alone: which tables' rows count, and when a dump
// that matches nothing is suspect rather than merely unknown.
#include <gtest/gtest.h>

#include "session/dump_check.h"

namespace {

// One title row (mapper 4, 128 KB + 128 KB), one built-in row of a homebrew NROM cartridge, one
// learned row of a mapper no title has.
const TitleEntry kTitles[] = {
    {u"Sample Quest", u"1990/1/1", u"Maker", u"サンプル [V1.1]", 0, 0x11111111, 128, 0x22222222, 128, 4, u"-"},
};
const RomEntry kRoms[] = {
    {u"Homebrew Pong (Homebrew)", 1, 0, 0x33333333, 16384, 0x44444444, 8192, 0xAAAA0001, 0},
};
const RomEntry kLearned[] = {
    {u"Learned Board Game", 0, 0, 0x55555555, 32768, 0, 0, 0xAAAA0002, 99},
};

// The catalogue holds the Japanese release again and its North American one, on another board.
const TitleEntry kCatalogue[] = {
    {u"Sample Quest", u"1990/1/1", u"Maker", u"Sample Quest (Jpn, Rev. A)", 0, 0x11111111, 128, 0x22222222, 128, 4,
     u"-"},
    {u"Sample Quest", u"1991/?/?", u"Maker", u"Sample Quest (USA)", 0, 0x99999999, 256, 0, 0, 1, u"SRAM 8KB"},
};

GameTables tables()
{
    return GameTables{kRoms, 1, kTitles, 1, kLearned, 1, kCatalogue, nullptr, 2};
}

DumpFacts facts(uint32_t prg, uint32_t chr, int32_t prgKb, int32_t chrKb, int32_t mapper, uint32_t probe = 0)
{
    return DumpFacts{prg, chr, prgKb * 1024, chrKb * 1024, mapper, probe};
}

struct Case {
    const char* what;
    DumpFacts dump;
    DumpVerdict verdict;
    const char* name;
    bool rowKnown;
};

} // namespace

TEST(DumpVerdict, EveryTableCountsAndOnlyAKnownBoardMakesAMissSuspect)
{
    const Case cases[] = {
        {"a title row, named with its version tag", facts(0x11111111, 0x22222222, 128, 128, 4), DumpVerdict::Verified,
         "Sample Quest [V1.1]", false},
        {"a homebrew row that Info reaches by the probe", facts(0x33333333, 0x44444444, 16, 8, 0, 0xAAAA0001),
         DumpVerdict::Verified, "Homebrew Pong (Homebrew)", true},
        {"a homebrew row under another probe", facts(0x33333333, 0x44444444, 16, 8, 0, 0x12345678),
         DumpVerdict::Verified, "Homebrew Pong (Homebrew)", false},
        {"a learned row", facts(0x55555555, 0, 32, 0, 99, 0xAAAA0002), DumpVerdict::Verified, "Learned Board Game",
         true},
        {"the title's PRG with other CHR", facts(0x11111111, 0x22222223, 128, 128, 4), DumpVerdict::PrgOnly,
         "サンプル [V1.1]", false},
        {"a near miss of the title's board", facts(0x11111112, 0x22222222, 128, 128, 4), DumpVerdict::NoMatch, "",
         false},
        {"a near miss of the homebrew row's board", facts(0x33333334, 0x44444444, 16, 8, 0), DumpVerdict::NoMatch, "",
         false},
        {"a near miss of the learned row's board", facts(0x55555556, 0, 32, 0, 99), DumpVerdict::NoMatch, "", false},
        {"a cartridge Info knows, read wrong at other sizes", facts(0x66666666, 0, 64, 0, 2, 0xAAAA0001),
         DumpVerdict::NoMatch, "", false},
        {"the title's mapper at other sizes", facts(0x77777777, 0x22222222, 256, 128, 4), DumpVerdict::NotInDatabase,
         "", false},
        {"a mapper nothing has", facts(0x88888888, 0, 32, 0, 200), DumpVerdict::NotInDatabase, "", false},
        {"a release outside Japan, by its catalogue name", facts(0x99999999, 0, 256, 0, 1), DumpVerdict::Verified,
         "Sample Quest (USA)", false},
        {"a near miss of a board only the catalogue has", facts(0x99999998, 0, 256, 0, 1), DumpVerdict::NoMatch, "",
         false},
    };
    for (const Case& c : cases) {
        const DumpCheck check = judgeDump(c.dump, tables());
        EXPECT_EQ(check.verdict, c.verdict) << c.what;
        EXPECT_EQ(check.name, QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(check.rowKnown, c.rowKnown) << c.what;
    }
}
