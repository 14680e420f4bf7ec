// Checks every generated row, and that the built tables say what the committed data files say.

#include "cartdb/game_database.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::u16string text(const char16_t* s)
{
    return s ? std::u16string(s) : std::u16string(u"<absent>");
}

bool sizeOk(int32_t bytes)
{
    return bytes >= 0 && bytes % 8192 == 0 && bytes <= 8 * 1024 * 1024;
}

// One part of a date: digits and '?', no leading zero, and in range when fully known.
bool datePartOk(const std::u16string& part, int low, int high)
{
    if (part.empty() || part.size() > 2 || part[0] == u'0')
        return false;
    bool known = true;
    int value = 0;
    for (char16_t c : part) {
        if (c == u'?')
            known = false;
        else if (c >= u'0' && c <= u'9')
            value = value * 10 + (c - u'0');
        else
            return false;
    }
    return !known || (value >= low && value <= high);
}

bool dateOk(const std::u16string& date)
{
    const auto a = date.find(u'/');
    const auto b = date.find(u'/', a == std::u16string::npos ? 0 : a + 1);
    if (a != 4 || b == std::u16string::npos)
        return false;
    for (size_t i = 0; i < 4; ++i)
        if (!(date[i] == u'?' || (date[i] >= u'0' && date[i] <= u'9')))
            return false;
    return date[0] != u'0' && datePartOk(date.substr(5, b - 5), 1, 12)
        && datePartOk(date.substr(b + 1), 1, 31);
}

// Data lines of a committed table file, each split at tabs, decoded by Qt.
std::vector<QStringList> dataRows(const char* fileName)
{
    QFile file(QStringLiteral(CARTDB_DATA_DIR "/") + QString::fromLatin1(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName;
    std::vector<QStringList> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        rows.push_back(QString::fromUtf8(line).split(QLatin1Char('\t')));
    }
    return rows;
}

std::u16string utf16(const QString& s)
{
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

} // namespace

TEST(GeneratedTables, RomRowsAreWellFormed)
{
    ASSERT_GT(romTableSize, 0u);
    for (size_t i = 0; i < romTableSize; ++i) {
        const RomEntry& r = romTable[i];
        SCOPED_TRACE("romTable row " + std::to_string(i));
        ASSERT_NE(r.title, nullptr);
        EXPECT_FALSE(text(r.title).empty());
        EXPECT_TRUE(r.mirroring == 0 || r.mirroring == 1 || r.mirroring == 4) << r.mirroring;
        EXPECT_TRUE(r.batteryFlag == 0 || r.batteryFlag == 1);
        EXPECT_TRUE(sizeOk(r.prgSize)) << r.prgSize;
        EXPECT_TRUE(sizeOk(r.chrSize)) << r.chrSize;
        EXPECT_EQ(r.chrSize == 0, r.chrCrc32 == 0u);
        EXPECT_GE(r.mapper, 0);
        EXPECT_LE(r.mapper, 255);
    }
}

TEST(GeneratedTables, TitleRowsAreWellFormed)
{
    static const std::set<std::u16string> notes = {u"-", u"SRAM 8KB", u"SRAM 2KB", u"SRAM 4KB", u"SRAM 16KB",
                                                   u"SRAM 32KB", u"EEP 1Kb", u"EEP 2Kb", u"?KB", u"??"};
    ASSERT_GT(titleTableSize, 1000u);
    for (size_t i = 0; i < titleTableSize; ++i) {
        const TitleEntry& t = titleTable[i];
        SCOPED_TRACE("titleTable row " + std::to_string(i) + " " + QString::fromUtf16(t.englishTitle).toStdString());
        ASSERT_TRUE(t.englishTitle && t.date && t.publisher && t.localTitle && t.notes);
        EXPECT_FALSE(text(t.englishTitle).empty());
        EXPECT_FALSE(text(t.publisher).empty());
        EXPECT_FALSE(text(t.localTitle).empty());
        EXPECT_TRUE(dateOk(t.date)) << QString::fromUtf16(t.date).toStdString();
        EXPECT_TRUE(notes.count(t.notes)) << QString::fromUtf16(t.notes).toStdString();
        EXPECT_TRUE(t.mirroring == 0 || t.mirroring == 1 || t.mirroring == 3 || t.mirroring == 4);
        EXPECT_GT(t.prgKb, 0);
        EXPECT_TRUE(sizeOk(t.prgKb * 1024));
        EXPECT_TRUE(sizeOk(t.chrKb * 1024));
        EXPECT_EQ(t.chrKb == 0, t.chrCrc32 == 0u);
        EXPECT_GE(t.mapper, 0);
        EXPECT_LE(t.mapper, 255);
    }
}

TEST(GeneratedTables, RomRowsAgreeWithTheirTitleRowOnSizes)
{
    std::map<uint32_t, const TitleEntry*> firstTitle;
    for (size_t i = 0; i < titleTableSize; ++i)
        firstTitle.emplace(titleTable[i].prgCrc32, &titleTable[i]);
    for (size_t i = 0; i < romTableSize; ++i) {
        const auto it = firstTitle.find(romTable[i].prgCrc32);
        if (it == firstTitle.end())
            continue;
        SCOPED_TRACE(QString::fromUtf16(romTable[i].title).toStdString());
        EXPECT_EQ(it->second->prgKb * 1024, romTable[i].prgSize);
        EXPECT_EQ(it->second->chrKb * 1024, romTable[i].chrSize);
    }
}

TEST(GeneratedTables, QuotedRowsArePresentExactly)
{
    const RomEntry& dq4 = romTable[0];
    EXPECT_EQ(text(dq4.title), u"Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)");
    EXPECT_EQ(dq4.mirroring, 1);
    EXPECT_EQ(dq4.batteryFlag, 1);
    EXPECT_EQ(dq4.prgCrc32, 0x0794F2A5u);
    EXPECT_EQ(dq4.prgSize, 524288);
    EXPECT_EQ(dq4.chrCrc32, 0u);
    EXPECT_EQ(dq4.chrSize, 0);
    EXPECT_EQ(dq4.probeKey, 0x689842E4u);
    EXPECT_EQ(dq4.mapper, 1);

    const RomEntry* dk = nullptr;
    for (size_t i = 0; i < romTableSize && !dk; ++i)
        if (romTable[i].probeKey == 0xA121D339u)
            dk = &romTable[i];
    ASSERT_NE(dk, nullptr);
    EXPECT_EQ(text(dk->title), u"Donkey Kong (Japan)");
    EXPECT_EQ(dk->mirroring, 1);
    EXPECT_EQ(dk->batteryFlag, 0);
    EXPECT_EQ(dk->prgCrc32, 0x06D1A012u);
    EXPECT_EQ(dk->prgSize, 16384);
    EXPECT_EQ(dk->chrCrc32, 0xA21D7C2Eu);
    EXPECT_EQ(dk->chrSize, 8192);
    EXPECT_EQ(dk->mapper, 0);

    std::map<uint32_t, const TitleEntry*> firstTitle;
    for (size_t i = 0; i < titleTableSize; ++i)
        firstTitle.emplace(titleTable[i].prgCrc32, &titleTable[i]);
    const TitleEntry* t = firstTitle.at(0x06D1A012u);
    EXPECT_EQ(text(t->englishTitle), u"Donkey Kong");
    EXPECT_EQ(text(t->date), u"1983/7/15");
    EXPECT_EQ(text(t->publisher), u"任天堂");
    EXPECT_EQ(text(t->localTitle), u"ドンキーコング [V1.0]");
    EXPECT_EQ(t->mirroring, 1);
    EXPECT_EQ(t->prgKb, 16);
    EXPECT_EQ(t->chrCrc32, 0xA21D7C2Eu);
    EXPECT_EQ(t->chrKb, 8);
    EXPECT_EQ(t->mapper, 0);
    EXPECT_EQ(text(t->notes), u"-");

    t = firstTitle.at(0x0794F2A5u);
    EXPECT_EQ(text(t->englishTitle), u"Dragon Quest IV - Michibikareshi Monotachi "); // trailing space kept
    EXPECT_EQ(text(t->date), u"1990/2/11");
    EXPECT_EQ(text(t->publisher), u"エニックス");
    EXPECT_EQ(text(t->localTitle), u"ドラゴンクエストⅣ 導かれし者たち [V1.1]");
    EXPECT_EQ(t->mirroring, 3);
    EXPECT_EQ(t->prgKb, 512);
    EXPECT_EQ(t->chrCrc32, 0u);
    EXPECT_EQ(t->chrKb, 0);
    EXPECT_EQ(t->mapper, 1);
    EXPECT_EQ(text(t->notes), u"SRAM 8KB");
}

TEST(GeneratedTables, TextsRoundTripTheUtf8DataFiles)
{
    const auto titles = dataRows("title_table.tsv");
    ASSERT_EQ(titles.size(), titleTableSize);
    for (size_t i = 0; i < titles.size(); ++i) {
        const QStringList& f = titles[i];
        ASSERT_GE(f.size(), 11) << "title row " << i;
        EXPECT_EQ(text(titleTable[i].englishTitle), utf16(f[0])) << "title row " << i;
        EXPECT_EQ(text(titleTable[i].date), utf16(f[1])) << "title row " << i;
        EXPECT_EQ(text(titleTable[i].publisher), utf16(f[2])) << "title row " << i;
        EXPECT_EQ(text(titleTable[i].localTitle), utf16(f[3])) << "title row " << i;
        EXPECT_EQ(text(titleTable[i].notes), utf16(f[10])) << "title row " << i;
        EXPECT_EQ(titleTable[i].prgCrc32, f[5].toUInt(nullptr, 16)) << "title row " << i;
    }

    // The build appends the user's added rows after the converted ones.
    auto roms = dataRows("rom_table.tsv");
    const auto added = dataRows("rom_table_added.tsv");
    roms.insert(roms.end(), added.begin(), added.end());
    ASSERT_EQ(roms.size(), romTableSize);
    for (size_t i = 0; i < roms.size(); ++i) {
        ASSERT_GE(roms[i].size(), 9) << "rom row " << i;
        EXPECT_EQ(text(romTable[i].title), utf16(roms[i][0])) << "rom row " << i;
        EXPECT_EQ(romTable[i].probeKey, roms[i][7].toUInt(nullptr, 16)) << "rom row " << i;
    }
}
