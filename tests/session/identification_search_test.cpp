// Identification by reading, on the virtual reader: cartridges made from title rows (random bytes
// with the row's CRC-32s) are found with nothing typed in; every trial's writes stay above $8000
// and never make a flash command; a trial that changes $6000-$7FFF stops the search; Cancel
// stops it; a board no script fits is named by what was tried.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <atomic>
#include <map>
#include <set>

#include <QDir>
#include <QFile>

#include "cartdb/crc32.h"
#include "mapper/board_table.h"
#include "device/command_sector.h"
#include "devsim/board_factory.h"
#include "script/write_guard.h"
#include "session/identification.h"
#include "session/outcome_lines.h"
#include "session/prefix_search.h"
#include "support/crc_forge.h"
#include "support/title_cartridge.h"
#include "support/reader_fixture.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t KB = 1024;

// What the reader was told to write, checked against the guard's rules.
struct WriteLog {
    int low = 0;          // CPU writes below $8000
    int unlockPairs = 0;  // $55 to $x2AA/$xAAA after $AA to $x555
};

WriteLog writesIn(const std::vector<devsim::LoggedCommand>& log)
{
    WriteLog seen;
    bool opened = false;
    for (const devsim::LoggedCommand& command : log) {
        const auto code = static_cast<sector::Code>(command.code);
        if (code != sector::Code::CpuWrite && code != sector::Code::CpuFlashWrite)
            continue;
        const uint32_t address = command.address & 0xFFFF;
        const uint8_t value = command.payload.empty() ? 0 : command.payload[0];
        seen.low += address < 0x8000 ? 1 : 0;
        if (value == 0x55 && opened && ((address & 0xFFF) == 0x2AA || (address & 0xFFF) == 0xAAA))
            ++seen.unlockPairs;
        if (value == 0xAA && (address & 0xFFF) == 0x555)
            opened = true;
    }
    return seen;
}

class IdentificationSearch : public testsupport::ReaderFixture {
protected:
    void SetUp() override
    {
        ReaderFixture::SetUp();
        reader->setCommandLogLimit(size_t{1} << 22);
        options.scriptsFolder = QStringLiteral(CARTOVEX_SHIPPED_SCRIPTS);
    }

    Identification identify()
    {
        reader->clearCommandLog();
        return identifyCartridge(false, ReaderChoice::Afresh, &options);
    }

    SearchOptions options;
};

struct Cartridge {
    const TitleEntry* row;
    std::string wiring;  // "" for the board's default
};

// For each board model with a script: the first and the largest title row of its mapper whose
// sizes the board exists in (a few rows list sizes no such board has, which no script can dump),
// or catalogue entry where no title row has the board; the first on every wiring of the boards
// whose wirings a mapper number covers.
std::vector<Cartridge> cartridgesToFind()
{
    std::vector<Cartridge> cartridges;
    const QDir scripts(QStringLiteral(CARTOVEX_SHIPPED_SCRIPTS));
    const std::set<int> wired = {7, 16, 21, 23, 25};
    std::set<int> done;
    for (const boardtable::Variant& variant : boardtable::variants()) {
        if (done.count(variant.mapper) || !scripts.exists(QString::number(variant.mapper) + QStringLiteral(".nut")))
            continue;
        auto fits = [&variant](const TitleEntry& t) {
            const auto& prg = variant.prgSizes;
            const auto& chr = variant.chrSizes;
            return t.mapper == variant.mapper
                   && std::count(prg.begin(), prg.end(), static_cast<size_t>(t.prgKb * KB))
                   && std::count(chr.begin(), chr.end(), static_cast<size_t>(t.chrKb * KB));
        };
        std::vector<const TitleEntry*> list;
        for (size_t i = 0; i < titleTableSize; ++i)
            if (fits(titleTable[i]))
                list.push_back(&titleTable[i]);
        // Boards of other regions' cartridges: the catalogue's entries, those a trial can read (an
        // odd size such as Action 52's 1536 KB is matched by its CRCs alone).
        const GameTables tables = knownTables();
        for (size_t i = 0; list.empty() && i < tables.catalogueCount; ++i) {
            const TitleEntry& entry = tables.catalogue[i];
            if (fits(entry) && (entry.prgKb & (entry.prgKb - 1)) == 0)
                list.push_back(&entry);
        }
        if (list.empty())
            continue;
        done.insert(variant.mapper);
        cartridges.push_back({list.front(), variant.wiring});
        const TitleEntry* largest = *std::max_element(list.begin(), list.end(), [](auto* a, auto* b) {
            return a->prgKb + a->chrKb < b->prgKb + b->chrKb;
        });
        if (largest != list.front())
            cartridges.push_back({largest, variant.wiring});
        const std::vector<std::string> wirings = devsim::boardVariants(variant.mapper);
        if (wired.count(variant.mapper))
            for (size_t k = 1; k < wirings.size(); ++k)
                cartridges.push_back({list.front(), wirings[k]});
    }
    return cartridges;
}

void PrintTo(const Cartridge& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.row->englishTitle).toStdString() << " (mapper " << c.row->mapper << " " << c.wiring
         << ")";
}

class ModelledTitle : public IdentificationSearch, public ::testing::WithParamInterface<Cartridge> {};

TEST_P(ModelledTitle, IsFoundWithNothingTypedIn)
{
    const auto& [row, wiring] = GetParam();
    reader->insert(devsim::makeBoard(row->mapper, testsupport::cartridgeOfTitle(*row), wiring));
    options.lowWritesAllowed = false;
    Identification result = identify();
    WriteLog writes = writesIn(reader->commandLog());
    EXPECT_EQ(writes.low, 0);
    EXPECT_EQ(writes.unlockPairs, 0);
    // A board told apart only by writes below $8000 is found, or its CHR checked, once the user
    // allows them; until then only a PRG that one title alone has names it.
    const std::vector<int32_t>& heldBack = result.search.mappersHeldBack;
    const bool held = std::find(heldBack.begin(), heldBack.end(), row->mapper) != heldBack.end();
    EXPECT_TRUE(!result.search.chrUnchecked || held);
    if (held && (result.outcome == IdentifyOutcome::Unknown || result.search.chrUnchecked)) {
        reader->insert(devsim::makeBoard(row->mapper, testsupport::cartridgeOfTitle(*row), wiring));
        options.lowWritesAllowed = true;
        result = identify();
        writes = writesIn(reader->commandLog());
        EXPECT_GT(writes.low, 0);
        EXPECT_EQ(writes.unlockPairs, 0);
    }
    ASSERT_EQ(result.outcome, IdentifyOutcome::Known) << identificationLines(result).join('\n').toStdString();
    EXPECT_TRUE(result.searched);
    EXPECT_FALSE(result.search.chrUnchecked);
    EXPECT_EQ(result.info.prgCrc32, row->prgCrc32);
    EXPECT_EQ(result.info.chrCrc32, row->chrCrc32);
    EXPECT_EQ(result.info.mapper, row->mapper);
}

std::string cartridgeName(const ::testing::TestParamInfo<Cartridge>& info)
{
    std::string name = "m" + std::to_string(info.param.row->mapper) + "_" + info.param.wiring + "_"
                       + std::to_string(info.index);
    for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(TitleTable, ModelledTitle, ::testing::ValuesIn(cartridgesToFind()), cartridgeName);

TEST_F(IdentificationSearch, ThePowerOnViewAloneFindsSmallBoardsAndReadOnlyStopsThere)
{
    options.readOnly = true;
    struct Case {
        int32_t mapper;
        int32_t prgKb;
        int32_t chrKb;
        bool found;
    };
    // NROM's 16 and 32 KB with 8 KB of CHR show whole; CNROM's 32 KB of CHR needs a trial.
    for (const Case c : {Case{0, 16, 8, true}, Case{0, 32, 8, true}, Case{3, 32, 32, false}}) {
        const auto row = std::find_if(titleTable, titleTable + titleTableSize, [&c](const TitleEntry& t) {
            return t.mapper == c.mapper && t.prgKb == c.prgKb && t.chrKb == c.chrKb;
        });
        ASSERT_NE(row, titleTable + titleTableSize);
        reader->insert(devsim::makeBoard(c.mapper, testsupport::cartridgeOfTitle(*row)));
        const Identification result = identify();
        EXPECT_EQ(result.outcome, c.found ? IdentifyOutcome::Known : IdentifyOutcome::Unknown) << c.mapper;
        EXPECT_EQ(result.search.byPowerOnView, c.found);
        EXPECT_TRUE(result.search.mappersTried.empty());
        EXPECT_EQ(writesIn(reader->commandLog()).low + writesIn(reader->commandLog()).unlockPairs, 0);
        // Not a single write reached the cartridge.
        for (const devsim::LoggedCommand& command : reader->commandLog())
            EXPECT_NE(static_cast<sector::Code>(command.code), sector::Code::CpuWrite);
    }
}

// UxROM-like, with 8 KB of battery RAM at $6000 that every register write also lands in: a board
// whose register shows up in the save.
class RegisterInSaveRam : public devsim::Board {
public:
    explicit RegisterInSaveRam(std::vector<uint8_t> prg) : prg_(std::move(prg)), ram_(testsupport::bytesWithCrc32(0x2000, 0, 5))
    {
    }
    uint8_t cpuRead(uint16_t address) override
    {
        if (address >= 0x6000 && address < 0x8000)
            return ram_[address & 0x1FFF];
        if (address < 0x8000)
            return devsim::cpuOpenBus(address);
        const size_t banks = prg_.size() / 0x4000;
        const size_t bank = address >= 0xC000 ? banks - 1 : bank_ % banks;
        return prg_[bank * 0x4000 + (address & 0x3FFF)];
    }
    void cpuWrite(uint16_t address, uint8_t value) override
    {
        if (address >= 0x6000)
            ram_[address & 0x1FFF] = value;
        if (address >= 0x8000)
            bank_ = value;
    }
    uint8_t ppuRead(uint16_t address) override { return chr_[address & 0x1FFF]; }
    void ppuWrite(uint16_t address, uint8_t value) override { chr_[address & 0x1FFF] = value; }

private:
    std::vector<uint8_t> prg_;
    std::vector<uint8_t> ram_;
    std::vector<uint8_t> chr_ = std::vector<uint8_t>(0x2000, 0);
    uint8_t bank_ = 0;
};

// A release outside Japan is found by the same trials, against the catalogue, and named by it.
TEST_F(IdentificationSearch, AReleaseOnlyTheCatalogueHasIsFoundAndNamedByIt)
{
    const GameTables known = knownTables();
    const auto inTitles = [](const TitleEntry& c) {
        return std::any_of(titleTable, titleTable + titleTableSize,
                           [&c](const TitleEntry& t) { return t.prgCrc32 == c.prgCrc32; });
    };
    // An MMC1 cartridge with CHR ROM and one with CHR RAM, sold only outside Japan.
    for (const int32_t chrKb : {0, 128}) {
        const TitleEntry* row = std::find_if(catalogueTable, catalogueTable + catalogueTableSize, [&](const TitleEntry& c) {
            return c.mapper == 1 && c.prgKb == 128 && c.chrKb == chrKb && !inTitles(c)
                   && QString::fromUtf16(c.localTitle).contains(QStringLiteral("(USA)"));
        });
        ASSERT_NE(row, catalogueTable + catalogueTableSize);
        ASSERT_TRUE(inCatalogue(known, row));
        reader->insert(devsim::makeBoard(row->mapper, testsupport::cartridgeOfTitle(*row)));
        const Identification result = identify();
        ASSERT_EQ(result.outcome, IdentifyOutcome::Known) << QString::fromUtf16(row->localTitle).toStdString();
        EXPECT_EQ(result.info.prgCrc32, row->prgCrc32);
        EXPECT_EQ(result.info.chrCrc32, row->chrCrc32);
        EXPECT_EQ(QString::fromUtf16(result.info.localTitle), QString::fromUtf16(row->localTitle));
    }
}

TEST(TrialCandidates, TheCatalogueAddsOnlyMappersTheTitleTableLacks)
{
    const TitleEntry titles[] = {
        {u"A", u"", u"", u"", 0, 1, 128, 0, 0, 1, u"-"}, {u"B", u"", u"", u"", 0, 2, 128, 0, 0, 4, u"-"},
        {u"C", u"", u"", u"", 0, 3, 128, 0, 0, 4, u"-"},
    };
    // Many catalogue rows of mapper 1 do not move it ahead of 4; 2 and 3 come after, most rows first.
    const TitleEntry catalogue[] = {
        {u"D", u"", u"", u"", 0, 4, 128, 0, 0, 1, u"-"}, {u"E", u"", u"", u"", 0, 5, 128, 0, 0, 1, u"-"},
        {u"F", u"", u"", u"", 0, 6, 128, 0, 0, 1, u"-"}, {u"G", u"", u"", u"", 0, 7, 128, 0, 0, 3, u"-"},
        {u"H", u"", u"", u"", 0, 8, 128, 0, 0, 2, u"-"}, {u"I", u"", u"", u"", 0, 9, 128, 0, 0, 2, u"-"},
    };
    const GameTables tables{nullptr, 0, titles, 3, nullptr, 0, catalogue, nullptr, 6};
    const std::vector<bool> scripted(256, true);
    EXPECT_EQ(trialCandidates(tables, scripted), (std::vector<int32_t>{4, 1, 2, 3}));
}

TEST_F(IdentificationSearch, ATrialThatChangesTheSaveRamStopsTheSearchWithAWarning)
{
    reader->insert(std::make_unique<RegisterInSaveRam>(testsupport::bytesWithCrc32(128 * KB, 0x12345678, 7)));
    const Identification result = identify();
    ASSERT_EQ(result.outcome, IdentifyOutcome::SaveRamChanged);
    EXPECT_GT(result.search.ramBytesChanged, 0);
    // Stopped after the first board tried.
    ASSERT_EQ(result.search.mappersTried.size(), 1u);
    EXPECT_EQ(result.search.ramChangedBy, result.search.mappersTried.front());
    const QStringList lines = identificationLines(result);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QString::number(result.search.ramBytesChanged))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("not a backup"))) << lines[1].toStdString();
}

// Two scripts only, so that a board no script fits is quickly through.
class SmallScriptsFolder : public IdentificationSearch {
protected:
    void SetUp() override
    {
        IdentificationSearch::SetUp();
        const QString shipped = QStringLiteral(CARTOVEX_SHIPPED_SCRIPTS);
        const QString path = QString::fromStdString(folder.path());
        QDir(path).mkdir(QStringLiteral("family"));
        for (const QString& name : QDir(shipped + QStringLiteral("/family")).entryList(QDir::Files))
            QFile::copy(shipped + QStringLiteral("/family/") + name, path + QStringLiteral("/family/") + name);
        for (const char* name : {"1.nut", "4.nut"})
            QFile::copy(shipped + QLatin1Char('/') + QLatin1String(name), path + QLatin1Char('/') + QLatin1String(name));
        options.scriptsFolder = path;
    }

    testsupport::TempDir folder;
};

TEST_F(SmallScriptsFolder, ABoardNoScriptFitsIsNamedByWhatWasTried)
{
    std::vector<uint8_t> prg = testsupport::bytesWithCrc32(128 * KB, 0x0BADF00D, 3);
    reader->insert(devsim::makeBoard(2, devsim::Cartridge{prg, {}, 8192, 0, false}));
    const Identification result = identify();
    ASSERT_EQ(result.outcome, IdentifyOutcome::Unknown);
    EXPECT_EQ(result.search.mappersTried, (std::vector<int32_t>{1, 4}));
    const QStringList lines = identificationLines(result);
    EXPECT_EQ(lines.last(), QStringLiteral("Boards tried, by mapper: 1, 4. None gave the CRC-32s of a title in the "
                                           "database."));
}

TEST_F(SmallScriptsFolder, CancelStopsTheTrials)
{
    std::vector<uint8_t> prg = testsupport::bytesWithCrc32(128 * KB, 0x0BADF00D, 3);
    reader->insert(devsim::makeBoard(2, devsim::Cartridge{prg, {}, 8192, 0, false}));
    std::atomic<int32_t> cancel{0};
    device::setCancelFlag(&cancel);
    options.progress = [&cancel](int done, int) {
        if (done == 1)
            cancel = 1;
    };
    const Identification result = identify();
    device::setCancelFlag(nullptr);
    EXPECT_EQ(result.outcome, IdentifyOutcome::Cancelled);
    EXPECT_EQ(result.search.mappersTried.size(), 1u);
}

TEST(WriteGuard, KeepsWritesAboveTheRomAndNoUnlockPair)
{
    struct Case {
        const char* what;
        bool lowAllowed;
        std::vector<std::pair<int32_t, int32_t>> writes;
        std::vector<std::pair<int32_t, int32_t>> kept;
    };
    const Case cases[] = {
        {"registers above $8000 pass", false, {{0x8000, 1}, {0xE000, 0x1F}}, {{0x8000, 1}, {0xE000, 0x1F}}},
        {"below $8000 is dropped", false, {{0x6000, 1}, {0x5100, 3}, {0x8000, 2}}, {{0x8000, 2}}},
        {"below $8000 when allowed", true, {{0x6000, 1}, {0x8000, 2}}, {{0x6000, 1}, {0x8000, 2}}},
        {"unlock pair at $x555/$x2AA", false, {{0xD555, 0xAA}, {0xAAAA, 0x55}}, {{0xD555, 0xAA}}},
        {"unlock pair across a bank write", true, {{0x9555, 0xAA}, {0xC000, 0}, {0xAAAA, 0x55}},
         {{0x9555, 0xAA}, {0xC000, 0}}},
        {"$55 without $AA first", false, {{0x82AA, 0x55}}, {{0x82AA, 0x55}}},
    };
    for (const Case& c : cases) {
        script::WriteGuard guard(c.lowAllowed);
        std::vector<int32_t> addresses;
        std::vector<int32_t> values;
        for (const auto& [address, value] : c.writes) {
            addresses.push_back(address);
            values.push_back(value);
        }
        const uint32_t kept = guard.keepSafe(addresses.data(), values.data(), static_cast<uint32_t>(addresses.size()));
        std::vector<std::pair<int32_t, int32_t>> got;
        for (uint32_t k = 0; k < kept; ++k)
            got.emplace_back(addresses[k], values[k]);
        EXPECT_EQ(got, c.kept) << c.what;
        EXPECT_EQ(guard.refused(), static_cast<int32_t>(c.writes.size() - c.kept.size())) << c.what;
    }
}

TEST(PrefixSearch, APrefixOrARepeatEndsTheReadAndRepeatsStandInForTheRest)
{
    std::vector<uint8_t> rom = testsupport::bytesWithCrc32(64 * KB, 0, 11);
    const uint32_t rom64 = crc32(rom.data(), rom.size());
    // A 64 KB ROM on a board dumped at 256 KB: it shows up again at 64 KB.
    std::vector<uint8_t> dump;
    for (int k = 0; k < 4; ++k)
        dump.insert(dump.end(), rom.begin(), rom.end());
    const uint32_t dump256 = crc32(dump.data(), dump.size());

    PrefixSearch bySize({{256 * KB, {dump256}}, {512 * KB, {1}}});
    EXPECT_FALSE(bySize.enough(dump.data(), 64 * KB));
    EXPECT_TRUE(bySize.enough(dump.data(), 128 * KB));  // the repeat
    // Stopped at 128 KB, the 256 KB prefix is what the repeat gives.
    const auto matched = bySize.matches(dump.data(), 128 * KB);
    ASSERT_EQ(matched.size(), 1u);
    EXPECT_EQ(matched[0].size, 256 * KB);

    PrefixSearch byMatch({{64 * KB, {rom64}}, {128 * KB, {2}}});
    EXPECT_TRUE(byMatch.enough(dump.data(), 64 * KB));
    // CHR may hold a bank twice: without the repeat rule nothing stands in for unread bytes.
    PrefixSearch noRepeat({{256 * KB, {dump256}}}, false);
    EXPECT_FALSE(noRepeat.enough(dump.data(), 128 * KB));
    EXPECT_TRUE(noRepeat.matches(dump.data(), 128 * KB).empty());
}

} // namespace
