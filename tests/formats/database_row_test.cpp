#include <string>

#include <gtest/gtest.h>

#include "formats/database_row.h"

namespace {

const std::string kGood = "Lode Hunter\t1\t0\t1A2B3C4D\t32768\t0BADF00D\t8192\t99887766\t0";

// kGood with one field replaced.
std::string with(std::size_t field, const std::string& value)
{
    std::vector<std::string> f = splitRowFields(kGood);
    f[field] = value;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i)
        line += (i ? "\t" : "") + f[i];
    return line;
}

TEST(DatabaseRow, ReadsAGoodRowAndWritesItBack)
{
    RomRow row;
    ASSERT_EQ(parseRomRow(kGood + "\tmy dumps", &row).fault, RowFault::None);
    EXPECT_EQ(row.title, u"Lode Hunter");
    EXPECT_EQ(row.mirroring, 1);
    EXPECT_EQ(row.prgCrc32, 0x1A2B3C4Du);
    EXPECT_EQ(row.prgSize, 32768);
    EXPECT_EQ(row.chrCrc32, 0x0BADF00Du);
    EXPECT_EQ(row.probeKey, 0x99887766u);
    EXPECT_EQ(row.source, "my dumps");
    EXPECT_EQ(romRowLine(row), kGood + "\tmy dumps\n");

    RomRow wide;
    ASSERT_EQ(parseRomRow(with(0, "\xE3\x83\xAD\xE3\x83\xBC\xF0\x9F\x8E\xAE") + "\t", &wide).fault, RowFault::None);
    EXPECT_EQ(wide.title, u"\u30ED\u30FC\U0001F3AE");
    EXPECT_EQ(romRowLine(wide), with(0, "\xE3\x83\xAD\xE3\x83\xBC\xF0\x9F\x8E\xAE") + "\t\n");
    EXPECT_EQ(hexKey(0xabc), "00000ABC");
}

TEST(DatabaseRow, NamesTheFaultAndItsColumn)
{
    struct Case {
        std::string line;
        RowFault fault;
        std::size_t field;
    };
    const Case cases[] = {
        {"a\tb", RowFault::FieldCount, 0},
        {kGood + "\tsource\textra", RowFault::FieldCount, 0},
        {with(0, "bad \xC0\xAF utf-8"), RowFault::NotUtf8, 0},
        {with(0, "\xED\xA0\x80"), RowFault::NotUtf8, 0},  // a surrogate
        {with(0, " \xE3\x80\x80 "), RowFault::TitleEmpty, 0},  // an ideographic space is blank too
        {with(0, "Bell\x07"), RowFault::TitleControl, 0},
        {with(0, "C1 \xC2\x85"), RowFault::TitleControl, 0},
        {with(1, "2"), RowFault::OutOfRange, 1},
        {with(1, "-1"), RowFault::NotDecimal, 1},
        {with(2, "2"), RowFault::OutOfRange, 2},
        {with(3, "1A2B3C4"), RowFault::NotHex, 3},
        {with(3, "0x2B3C4D"), RowFault::NotHex, 3},
        {with(4, "0"), RowFault::OutOfRange, 4},
        {with(4, "4096"), RowFault::OutOfRange, 4},
        {with(4, "1234567890"), RowFault::NotDecimal, 4},  // ten digits
        {with(6, "0"), RowFault::OutOfRange, 6},  // a CHR CRC without CHR
        {with(6, "16777216"), RowFault::OutOfRange, 6},
        {with(7, "9988776G"), RowFault::NotHex, 7},
        {with(8, "256"), RowFault::OutOfRange, 8},
        {with(8, ""), RowFault::NotDecimal, 8},
    };
    for (const Case& c : cases) {
        RomRow row;
        const RowCheck check = parseRomRow(c.line, &row);
        EXPECT_EQ(check.fault, c.fault) << c.line;
        EXPECT_EQ(check.field, c.field) << c.line;
    }
    RomRow row;
    EXPECT_EQ(parseRomRow("a\tb", &row).fieldCount, 2u);
}

TEST(DatabaseRow, BlankLinesAndCommentsHoldNoRow)
{
    EXPECT_FALSE(isRowLine(""));
    EXPECT_FALSE(isRowLine(" \t\r"));
    EXPECT_FALSE(isRowLine("#columns: title"));
    EXPECT_TRUE(isRowLine(" #not a comment"));
    EXPECT_TRUE(isRowLine(kGood));
}

} // namespace
