// Every shipped mapper script on its board model: a generated image put on the board and dumped
// through the job must come back byte for byte; battery RAM round-trips through a .sav; flash boards
// take an image and give it back. The board must be in its power-on state afterwards.
#include <algorithm>
#include <set>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "board_table.h"
#include "devsim/board_factory.h"
#include "formats/ines_header.h"
#include "support/job_fixture.h"

namespace {

constexpr size_t KB = 1024;

// The boards whose latch sees the written value ANDed with the ROM byte (their models do): their
// scripts must write each value where the ROM holds it.
const std::set<int> kBusConflictMappers = {2, 3, 7, 11, 30, 34, 66, 70, 71, 72, 77, 78,
                                           89, 92, 93, 94, 96, 148, 152, 180, 185, 188, 232};

// Boards whose script must leave the save RAM locked against writes after a save-RAM job.
const std::set<int> kRamLockedAfterwards = {1, 4, 5, 118};

using boardtable::Variant;
using boardtable::variants;

struct Case {
    int mapper;
    std::string wiring;
    size_t prgSize;
    size_t chrSize;
    size_t ramSize;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << "mapper " << c.mapper << " " << c.wiring << " PRG " << c.prgSize << " CHR " << c.chrSize << " RAM "
         << c.ramSize;
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Variant& v : variants()) {
        const std::vector<std::string> wirings =
            *v.wiring ? std::vector<std::string>{v.wiring} : devsim::boardVariants(v.mapper);
        for (const std::string& wiring : wirings)
            for (size_t prg : v.prgSizes)
                for (size_t chr : v.chrSizes)
                    for (size_t ram : v.ramSizes)
                        all.push_back({v.mapper, wiring, prg, chr, ram});
    }
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const Case& c = info.param;
    std::string wiring;
    for (char ch : c.wiring)
        wiring += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return "m" + std::to_string(c.mapper) + "_" + wiring + "_prg" + std::to_string(c.prgSize / KB) + "_chr"
           + std::to_string(c.chrSize / KB) + "_ram"
           + (c.ramSize % KB ? std::to_string(c.ramSize) + "B" : std::to_string(c.ramSize / KB));
}

// Every 1 KB carries its bank number and offset, then bytes of its own.
std::vector<uint8_t> markedMemory(size_t size, uint8_t kind)
{
    std::vector<uint8_t> bytes = testsupport::patternBytes(size, static_cast<uint32_t>(size) ^ kind);
    for (size_t k = 0; k * KB < size; ++k) {
        bytes[k * KB] = kind;
        bytes[k * KB + 1] = static_cast<uint8_t>(k);
        bytes[k * KB + 2] = static_cast<uint8_t>(k >> 8);
        bytes[k * KB + 3] = static_cast<uint8_t>(k * KB >> 16);
    }
    return bytes;
}

// What the CPU and PPU see of a board: the power-on view that a script must leave behind.
std::vector<uint8_t> busView(devsim::Board& board)
{
    std::vector<uint8_t> view;
    for (uint32_t a = 0x8000; a <= 0xFFFF; ++a)
        view.push_back(board.cpuRead(static_cast<uint16_t>(a)));
    for (uint32_t a = 0; a < 0x2000; ++a)
        view.push_back(board.ppuRead(static_cast<uint16_t>(a)));
    return view;
}

// One case of every board wiring that passes the filter: its first sizes, or its last (the most banks).
template <typename Filter>
std::vector<Case> onePerBoard(Filter keep, bool largest = false)
{
    std::vector<Case> picked;
    for (const Case& c : cases()) {
        if (!keep(c))
            continue;
        const auto seen = std::find_if(picked.begin(), picked.end(), [&](const Case& p) {
            return p.mapper == c.mapper && p.wiring == c.wiring;
        });
        if (seen == picked.end())
            picked.push_back(c);
        else if (largest)
            *seen = c;
    }
    return picked;
}

bool rowsHaveRam(int mapper)
{
    for (const Variant& v : variants())
        if (v.mapper == mapper && std::any_of(v.ramSizes.begin(), v.ramSizes.end(), [](size_t r) { return r != 0; }))
            return true;
    return false;
}

bool rowsHaveChrRom(int mapper, const std::string& wiring)
{
    for (const Case& c : cases())
        if (c.mapper == mapper && c.wiring == wiring && c.chrSize != 0)
            return true;
    return false;
}

class MapperLibrary : public JobFixture, public ::testing::WithParamInterface<Case> {
protected:
    devsim::Board& insertBoard(const Case& c, const std::vector<uint8_t>* prgBytes = nullptr)
    {
        devsim::Cartridge cartridge;
        cartridge.prg = prg = prgBytes ? *prgBytes : markedMemory(c.prgSize, 'P');
        cartridge.chr = chr = markedMemory(c.chrSize, 'C');
        cartridge.workRamSize = c.ramSize;
        cartridge.battery = c.ramSize != 0;
        auto board = devsim::makeBoard(c.mapper, cartridge, c.wiring);
        EXPECT_NE(board, nullptr);
        devsim::Board& ref = *board;
        reader->insert(std::move(board));
        return ref;
    }

    void setJob(JobOperation operation, const Case& c, const std::string& file)
    {
        JobFixture::setJob(operation, QString::fromLatin1(CARTOVEX_MAPPER_DIR "/%1.nut").arg(c.mapper), file,
                           c.mapper, c.prgSize, c.chrSize, c.ramSize, MirroringMode::Horizontal);
    }

    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr;
};

TEST_P(MapperLibrary, DumpGivesBackTheImage)
{
    const Case& c = GetParam();
    devsim::Board& board = insertBoard(c);
    const std::vector<uint8_t> powerOn = busView(board);
    setJob(JobOperation::DumpRom, c, "dump.nes");
    ASSERT_EQ(runJob(), 1) << lines.join("|").toStdString();

    const auto header = buildInesHeader(static_cast<int32_t>(c.prgSize), static_cast<int32_t>(c.chrSize), c.mapper,
                                        code(MirroringMode::Horizontal), static_cast<int32_t>(c.ramSize));
    std::vector<uint8_t> expected(header.begin(), header.end());
    expected.insert(expected.end(), prg.begin(), prg.end());
    expected.insert(expected.end(), chr.begin(), chr.end());
    EXPECT_TRUE(sameBytes(testsupport::readAll(dir.file("dump.nes")), expected));
    EXPECT_TRUE(busView(board) == powerOn) << "the script must leave the board as it powered on";
}

class MapperSaveRam : public MapperLibrary {};

class MapperLibraryEdges : public JobFixture {};

TEST_P(MapperSaveRam, RoundTripsWithoutTouchingTheRest)
{
    const Case& c = GetParam();
    devsim::Board& board = insertBoard(c);
    auto* banked = dynamic_cast<devsim::BankedBoard*>(&board);
    ASSERT_NE(banked, nullptr);
    const std::vector<uint8_t> save = testsupport::patternBytes(c.ramSize, 77);
    banked->workRam().bytes() = save;
    const std::vector<uint8_t> chrBefore = banked->chr().bytes();

    setJob(JobOperation::ReadRam, c, "game.sav");
    ASSERT_EQ(runJob(), 1) << lines.join("|").toStdString();
    EXPECT_TRUE(testsupport::readAll(dir.file("game.sav")) == save) << "read";

    const std::vector<uint8_t> restored = testsupport::patternBytes(c.ramSize, 78);
    ASSERT_TRUE(testsupport::writeAll(dir.file("other.sav"), restored));
    setJob(JobOperation::WriteRam, c, "other.sav");
    ASSERT_EQ(runJob(), 1) << lines.join("|").toStdString();
    EXPECT_TRUE(banked->workRam().bytes() == restored) << "write";
    EXPECT_TRUE(banked->chr().bytes() == chrBefore) << "CHR must not change";
    if (kRamLockedAfterwards.count(c.mapper)) {
        board.cpuWrite(0x6000, static_cast<uint8_t>(~restored[0]));
        EXPECT_EQ(banked->workRam().bytes()[0], restored[0]) << "the save RAM must be locked again";
    }
}

// Every bank number the script needs is missing from the ROM: the script still writes it, and says
// that the dump may be wrong.
class MapperBusConflicts : public MapperLibrary {};

TEST_P(MapperBusConflicts, WithoutMatchingBytesTheScriptWarns)
{
    const Case& c = GetParam();
    const std::vector<uint8_t> blank(c.prgSize, 0x00);
    insertBoard(c, &blank);
    setJob(JobOperation::DumpRom, c, "dump.nes");
    runJob();
    EXPECT_TRUE(lines.join("|").contains("Warning: no byte")) << lines.join("|").toStdString();
}

// A Read RAM job on a board with no save RAM fails instead of saving bus noise.
class MapperWithoutSaveRam : public MapperLibrary {};

TEST_P(MapperWithoutSaveRam, ReadRamFails)
{
    Case c = GetParam();
    insertBoard(c);
    c.ramSize = 8 * KB;
    setJob(JobOperation::ReadRam, c, "game.sav");
    EXPECT_EQ(runJob(), 0) << lines.join("|").toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file("game.sav"))));
}

// Sizes far beyond any board: each script names its board and the size instead of reading on.
class MapperSizes : public MapperLibrary {};

TEST_P(MapperSizes, RefusesSizesTheBoardCannotHold)
{
    Case c = GetParam();
    insertBoard(c);
    const bool chrRom = rowsHaveChrRom(c.mapper, c.wiring);
    struct Attempt {
        size_t prg;
        size_t chr;
        const char* refusal;
    };
    std::vector<Attempt> attempts = {{2048 * KB, c.chrSize, "cannot hold 2048 KB of PRG"}};
    if (chrRom)
        attempts.push_back({c.prgSize, 2040 * KB, "cannot hold 2040 KB of CHR"});
    for (const Attempt& a : attempts) {
        c.prgSize = a.prg;
        c.chrSize = a.chr;
        setJob(JobOperation::DumpRom, c, "dump.nes");
        EXPECT_EQ(runJob(), 0) << a.refusal;
        EXPECT_TRUE(lines.join("|").contains(a.refusal)) << lines.join("|").toStdString();
    }
}

// Sizes just past what a board holds, among them the NROM with 32 KB of CHR that a database row asks for,
// a NAMCOT-3425 with 64 KB, whose sixth CHR bank bit drives the nametables, and CHR ROM on a CHR-RAM board.
TEST_F(MapperLibraryEdges, RefusesSizesJustPastTheBoard)
{
    struct Edge {
        int mapper;
        size_t prg;
        size_t chr;
        const char* refusal;
    };
    const Edge edges[] = {
        {0, 32 * KB, 32 * KB, "NROM cannot hold 32 KB of CHR"},
        {0, 64 * KB, 8 * KB, "NROM cannot hold 64 KB of PRG"},
        {2, 512 * KB, 0, "UxROM cannot hold 512 KB of PRG"},
        {2, 128 * KB, 8 * KB, "UxROM has CHR RAM, not 8 KB of CHR ROM"},
        {3, 32 * KB, 64 * KB, "CNROM cannot hold 64 KB of CHR"},
        {7, 512 * KB, 0, "AxROM cannot hold 512 KB of PRG"},
        {95, 128 * KB, 64 * KB, "Namco 108 (95) cannot hold 64 KB of CHR"},
        {185, 32 * KB, 16 * KB, "CNROM (185) cannot hold 16 KB of CHR"},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.refusal);
        devsim::Cartridge cartridge;
        cartridge.prg = markedMemory(e.prg, 'P');
        cartridge.chr = markedMemory(e.chr, 'C');
        reader->insert(devsim::makeBoard(e.mapper, cartridge));
        setJob(JobOperation::DumpRom, QString::fromLatin1(CARTOVEX_MAPPER_DIR "/%1.nut").arg(e.mapper), "dump.nes",
               e.mapper, e.prg, e.chr, 0, MirroringMode::Horizontal);
        EXPECT_EQ(runJob(), 0);
        EXPECT_TRUE(lines.join("|").contains(e.refusal)) << lines.join("|").toStdString();
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file("dump.nes"))));
    }
}

std::vector<Case> casesWithSaveRam()
{
    std::vector<Case> withRam;
    for (const Case& c : cases())
        if (c.ramSize != 0)
            withRam.push_back(c);
    return withRam;
}

// Every board the factory builds has rows here, so no model goes without a round trip, and the
// coverage report counts no mapper that lacks one.
TEST(MapperTable, CoversEveryBoardModel)
{
    const std::vector<Case> rows = cases();
    for (int mapper : devsim::modelledMappers())
        for (const std::string& wiring : devsim::boardVariants(mapper))
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                    [&](const Case& c) { return c.mapper == mapper && c.wiring == wiring; }))
                << "mapper " << mapper << " " << wiring << " has no row";
}

INSTANTIATE_TEST_SUITE_P(Boards, MapperLibrary, ::testing::ValuesIn(cases()), caseName);
INSTANTIATE_TEST_SUITE_P(Boards, MapperSaveRam, ::testing::ValuesIn(casesWithSaveRam()), caseName);
INSTANTIATE_TEST_SUITE_P(Boards, MapperBusConflicts,
                         ::testing::ValuesIn(onePerBoard([](const Case& c) { return kBusConflictMappers.count(c.mapper) != 0; }, true)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Boards, MapperWithoutSaveRam,
                         ::testing::ValuesIn(onePerBoard([](const Case& c) { return !rowsHaveRam(c.mapper); })), caseName);
INSTANTIATE_TEST_SUITE_P(Boards, MapperSizes, ::testing::ValuesIn(onePerBoard([](const Case&) { return true; })),
                         caseName);

} // namespace
