// cartovex-cli as a user runs it: a separate process against a mounted virtual reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "cartdb/crc32.h"
#include "cartdb/game_database.h"
#include "device/command_sector.h"
#include "devsim/board_factory.h"
#include "devsim/flash_nrom.h"
#include "devsim/sim_clock.h"
#include "support/crc_forge.h"
#include "platform/volume_lock.h"
#include "support/save_ram_writes.h"
#include "support/temp_dir.h"
#include "support/mounted_reader.h"

namespace {

using testsupport::MountedReader;

struct CliRun {
    int status = -1;
    QStringList out;  // stdout lines
    QStringList err;  // stderr lines
};

// Where cartovex-cli keeps the cartridges it learns while a test runs: never the user's own folder.
QString& dataHome()
{
    static testsupport::TempDir* folder = new testsupport::TempDir;  // lives as long as the process
    static QString path = QString::fromStdString(folder->path());
    return path;
}

CliRun runCli(QStringList arguments, const QString& language = QString(),
             const QString& program = QStringLiteral(CARTOVEX_CLI_PROGRAM))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    if (!language.isEmpty()) {
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.insert(QStringLiteral("LANG"), language);
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CliRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "cartovex-cli did not finish: " << arguments.join(' ').toStdString();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

std::string text(const QStringList& lines)
{
    return lines.join('\n').toStdString();
}

std::vector<uint8_t> inesImage(uint8_t prgBanks, uint8_t chrBanks, uint8_t flags6, uint32_t seed)
{
    std::vector<uint8_t> image = {'N', 'E', 'S', 0x1A, prgBanks, chrBanks, flags6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto data = testsupport::patternBytes(prgBanks * 16384u + chrBanks * 8192u, seed);
    image.insert(image.end(), data.begin(), data.end());
    return image;
}

// Sets the last four bytes of data so that its CRC-32 becomes target, by running the CRC
// register back from the wanted end value.
void forceCrc32(std::vector<uint8_t>& data, uint32_t target)
{
    uint32_t table[256];
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t c = b;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[b] = c;
    }
    uint32_t reg = ~target;
    for (int k = 0; k < 4; ++k) {
        uint32_t index = 0;
        while ((table[index] >> 24) != (reg >> 24))
            ++index;
        reg = ((reg ^ table[index]) << 8) | index;
    }
    const uint32_t before = ~crc32(data.data(), data.size() - 4);
    const uint32_t tail = reg ^ before;
    for (int k = 0; k < 4; ++k)
        data[data.size() - 4 + k] = static_cast<uint8_t>(tail >> (8 * k));
}

const QString kScripts = QStringLiteral(CARTOVEX_CLI_TEST_SCRIPTS);

TEST(CliUsage, EveryMistakeGivesExitTwoAndOneLine)
{
    const std::vector<QStringList> cases = {
        {},
        {"bogus"},
        {"dump"},
        {"info", "extra.nes"},
        {"dump", "out.nes", "--prg", "24"},
        {"dump", "out.nes", "--chr", "2048"},
        {"dump", "out.nes", "--mapper", "256"},
        {"dump", "out.nes", "--mirroring", "diagonal"},
        {"read-ram", "out.sav", "--ram", "4"},
        {"read-ram", "out.sav", "--verify"},
        {"read-ram", "out.sav", "--force"},
        {"info", "--no-such-option"},
        {"dump", "out.nes", "--passes", "3"},
        {"info", "--passes", "2"},
        {"db"},
        {"db", "export"},
        {"db", "list", "extra"},
        {"db", "forget", "x.tsv"},
        {"db", "list", "--mapper", "4"},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2) << text(arguments);
        EXPECT_EQ(run.err.size(), 1) << text(arguments) << "\n" << text(run.err);
        EXPECT_TRUE(run.out.isEmpty()) << text(arguments) << "\n" << text(run.out);
    }
}

TEST(CliNoReader, SaysSoInTheDesktopsWordsAndExitsThree)
{
    testsupport::TempDir dir;
    const QString empty = QString::fromStdString(dir.makeDir("not-a-reader"));
    const std::vector<QStringList> cases = {
        {"info"},
        {"dump", "out.nes", "--prg", "32", "--chr", "8"},
        {"read-ram", "out.sav", "--ram", "8"},
    };
    for (QStringList arguments : cases) {
        arguments << "--drive-root" << empty << "--scripts" << kScripts;
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 3) << text(arguments);
        EXPECT_EQ(run.out, (QStringList{"Can not open FC Vedori.",
                               "Check that the reader is plugged in and shows up as a removable drive, then try again."}))
            << text(arguments);
    }
    const CliRun drives = runCli({"drives", "--drive-root", empty});
    EXPECT_EQ(drives.status, 3);
    ASSERT_EQ(drives.out.size(), 1);
    EXPECT_TRUE(drives.out[0].contains("not the reader")) << text(drives.out);
}

TEST(CliTexts, FollowTheDesktopsTranslation)
{
    testsupport::TempDir dir;
    const QString empty = QString::fromStdString(dir.makeDir("not-a-reader"));
    const QString folder = QFileInfo(QStringLiteral(CARTOVEX_CLI_PROGRAM)).absolutePath();
    const struct {
        const char* language;
        const char* file;
    } cases[] = {{"ja_JP.UTF-8", "vk3_jpn.qm"}, {"zh_CN.UTF-8", "vk3_chs.qm"}};
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder + "/" + c.file)) << c.file;
        const QString expected = translator.translate("MainTab", "Can not open FC Vedori.");
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_NE(expected, "Can not open FC Vedori.");
        const CliRun run = runCli({"info", "--drive-root", empty}, QString::fromLatin1(c.language));
        EXPECT_EQ(run.status, 3) << c.language;
        EXPECT_EQ(run.out.value(0), expected) << c.language << "\n" << text(run.out);
    }
}

class CliOnMount : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = dataHome();
        dataHome() = QString::fromStdString(dir.makeDir("data"));
    }
    void TearDown() override { dataHome() = saved_; }

    QString file(const char* name) const { return QString::fromStdString(dir.file(name)); }
    QString root() const { return QString::fromStdString(mounted.folder()); }
    QStringList onReader(QStringList arguments) const
    {
        return arguments << "--drive-root" << root() << "--scripts" << kScripts;
    }

    testsupport::TempDir dir;
    MountedReader mounted;
    QString saved_;
};

TEST_F(CliOnMount, DumpGivesTheImageBackByteForByte)
{
    const auto image = inesImage(2, 1, 0x01, 11);  // 32 KB + 8 KB, vertical
    devsim::Cartridge cartridge;
    cartridge.prg.assign(image.begin() + 16, image.begin() + 16 + 32768);
    cartridge.chr.assign(image.begin() + 16 + 32768, image.end());
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)), dir.file("mnt"));

    // Not in the database: without sizes the dump refuses and asks for them.
    const CliRun refused = runCli(onReader({"dump", file("out.nes")}));
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.out.contains("Cartridge information is not in built-in database.")) << text(refused.out);
    EXPECT_TRUE(refused.out.last().contains("--prg")) << text(refused.out);

    const CliRun run = runCli(onReader({"dump", file("out.nes"), "--prg", "32", "--chr", "8K", "--mirroring", "VERTICAL"}));
    EXPECT_EQ(run.status, 0) << text(run.out);
    EXPECT_EQ(run.out.mid(0, 2), (QStringList{"Reading data from ROM to file:", file("out.nes")}));
    // Titles of this board and size exist, but none has these CRCs.
    EXPECT_EQ(run.out.mid(run.out.indexOf(">Success!")),
              (QStringList{">Success!",
                           "No known good dump has these CRCs: the contacts may be dirty or the settings wrong.",
                           "Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when "
                           "two reads agree."}));
    EXPECT_EQ(testsupport::readAll(dir.file("out.nes")), image);
}

TEST_F(CliOnMount, AKnownGoodDumpIsNamedLearnedAndShared)
{
    // PRG and CHR with the CRCs of the Wild Gunman [V1.1] title row, which no built-in key reaches.
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(16384, 3);
    forceCrc32(cartridge.prg, 0x389960DBu);
    cartridge.chr = testsupport::patternBytes(8192, 4);
    forceCrc32(cartridge.chr, 0xA5E04856u);
    const uint32_t key = crc32(cartridge.prg.data() + 8192, 8192);
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)), dir.file("mnt"));

    const CliRun before = runCli({"db", "list"});
    EXPECT_EQ(before.status, 0);
    EXPECT_EQ(before.out.last(), "Info can reach 2 of the 1140 titles in the title table.") << text(before.out);

    const QStringList verified = {"This dump matches the known good dump of Wild Gunman [V1.1]."};
    const CliRun run =
        runCli(onReader({"dump", file("out.nes"), "--prg", "16", "--chr", "8", "--mirroring", "VERTICAL"}));
    EXPECT_EQ(run.status, 0) << text(run.out);
    const int end = run.out.indexOf(">Success!");
    ASSERT_GE(end, 0) << text(run.out);
    EXPECT_EQ(run.out.mid(end + 1), verified + QStringList{"Info will know this cartridge from now on."});

    // "Info" knows it now, and a dump without sizes takes its settings.
    const CliRun info = runCli(onReader({"info"}));
    EXPECT_TRUE(info.out.contains("Title: Wild Gunman [V1.1]")) << text(info.out);
    const CliRun again = runCli(onReader({"dump", file("again.nes")}));
    EXPECT_EQ(again.status, 0) << text(again.out);
    EXPECT_TRUE(again.out.contains("Using the database's settings: mapper 0, PRG 16 K, CHR 8 K, mirroring VERTICAL, "
                                   "RAM NONE."))
        << text(again.out);
    EXPECT_EQ(again.out.mid(again.out.indexOf(">Success!") + 1), verified);  // nothing more to learn

    const CliRun listed = runCli({"db", "list"});
    EXPECT_EQ(listed.status, 0);
    const QString keyText = QString::number(key, 16).toUpper().rightJustified(8, QLatin1Char('0'));
    EXPECT_TRUE(listed.out.contains(keyText + "  mapper   0  PRG   16 K  CHR    8 K  Wild Gunman [V1.1]"))
        << text(listed.out);
    EXPECT_EQ(listed.out.last(), "Info can reach 3 of the 1140 titles in the title table.");

    // To another computer: the exported file with a bad line and a row no good dump has.
    ASSERT_EQ(runCli({"db", "export", file("shared.tsv")}).status, 0);
    std::vector<uint8_t> shared = testsupport::readAll(dir.file("shared.tsv"));
    const std::string extra = "Broken\t1\t0\tNOTACRC!\t16384\t00000000\t0\t12345678\t0\n"
                              "Made Up\t1\t0\t12345678\t16384\t00000000\t0\t12345679\t0\tlearned\n";
    shared.insert(shared.end(), extra.begin(), extra.end());
    ASSERT_TRUE(testsupport::writeAll(dir.file("shared.tsv"), shared));
    const int lines = static_cast<int>(std::count(shared.begin(), shared.end(), '\n'));
    dataHome() = QString::fromStdString(dir.makeDir("other-computer"));

    const CliRun first = runCli({"db", "import", file("shared.tsv")});
    EXPECT_EQ(first.status, 0) << text(first.err);
    EXPECT_TRUE(first.out.contains(QStringLiteral("1 cartridge learned from %1").arg(file("shared.tsv"))))
        << text(first.out);
    ASSERT_EQ(first.err.size(), 2) << text(first.err);
    const QString where = file("shared.tsv") + ":%1: ";
    EXPECT_TRUE(first.err[0].startsWith(where.arg(lines - 1) + "prgCrc32 is not 8 hex digits")) << text(first.err);
    EXPECT_TRUE(first.err[1].startsWith(where.arg(lines) + "no known good dump")) << text(first.err);

    const CliRun second = runCli({"db", "import", file("shared.tsv")});
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(second.out.contains(QStringLiteral("0 cartridges learned from %1").arg(file("shared.tsv"))))
        << text(second.out);
    EXPECT_EQ(second.err.filter("is already known as \"Wild Gunman [V1.1]\"; skipped").size(), 1) << text(second.err);
    const CliRun imported = runCli({"db", "list"});
    EXPECT_EQ(imported.out.filter("Wild Gunman").size(), 1) << text(imported.out);
    const CliRun known = runCli(onReader({"info"}));
    EXPECT_TRUE(known.out.contains("Title: Wild Gunman [V1.1]")) << text(known.out);
}

// An NROM cartridge with one PRG and one CHR byte that read differently each time: a flaky contact.
class FlakyBoard : public devsim::Board {
public:
    FlakyBoard(std::vector<uint8_t> prg, std::vector<uint8_t> chr, bool flaky)
        : prg_(std::move(prg)), chr_(std::move(chr)), flaky_(flaky)
    {
    }
    uint8_t cpuRead(uint16_t address) override
    {
        if (address < 0x8000)
            return 0;
        const size_t at = (address - 0x8000u) % prg_.size();
        return static_cast<uint8_t>(prg_[at] ^ (flaky_ && at == 0x1234 ? reads_++ & 1 : 0));
    }
    void cpuWrite(uint16_t, uint8_t) override {}
    uint8_t ppuRead(uint16_t address) override
    {
        const size_t at = address % chr_.size();
        return static_cast<uint8_t>(chr_[at] ^ (flaky_ && at == 0x100 ? 0x80 * (ppuReads_++ & 1) : 0));
    }
    void ppuWrite(uint16_t, uint8_t) override {}

private:
    std::vector<uint8_t> prg_;
    std::vector<uint8_t> chr_;
    bool flaky_;
    int reads_ = 0;
    int ppuReads_ = 0;
};

// The total bytes of the last progress line on stderr ("100%: N of TOTAL bytes, ...").
qint64 progressTotal(const QStringList& err)
{
    const QStringList lines = err.filter(" bytes, ");
    if (lines.isEmpty())
        return -1;
    const QString last = lines.last();
    const int of = last.indexOf(" of ");
    return last.mid(of + 4, last.indexOf(" bytes") - of - 4).toLongLong();
}

// A title sold only outside Japan, verified against the catalogue: with --header nes2 the file is
// the catalogue's byte for byte, which its headered CRC shows without the catalogue's bytes.
TEST_F(CliOnMount, ANesOnlyDumpWithTheNes2HeaderIsTheCataloguesFile)
{
    // Hydlide (USA): NROM, 32 KB + 8 KB; 0x147A6021 is its headered file's CRC.
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(32768, 5);
    forceCrc32(cartridge.prg, 0x47F77A4Cu);
    cartridge.chr = testsupport::patternBytes(8192, 6);
    forceCrc32(cartridge.chr, 0xC1F950C6u);
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)), dir.file("mnt"));
    const QStringList sizes{"--mapper", "0", "--prg", "32", "--chr", "8"};

    const CliRun nes2 = runCli(onReader(QStringList{"dump", file("nes2.nes"), "--header", "nes2"} + sizes));
    ASSERT_EQ(nes2.status, 0) << text(nes2.out);
    EXPECT_TRUE(nes2.out.contains("This dump matches the known good dump of Hydlide (USA).")) << text(nes2.out);
    const std::vector<uint8_t> written = testsupport::readAll(dir.file("nes2.nes"));
    ASSERT_EQ(written.size(), 16u + 32768u + 8192u);
    EXPECT_EQ(crc32(written.data(), written.size()), 0x147A6021u);

    // The default stays the plain iNES header.
    const CliRun ines = runCli(onReader(QStringList{"dump", file("ines.nes")} + sizes));
    ASSERT_EQ(ines.status, 0) << text(ines.out);
    EXPECT_EQ(testsupport::readAll(dir.file("ines.nes"))[7] & 0x0C, 0);

    const CliRun wrong = runCli(onReader(QStringList{"dump", file("x.nes"), "--header", "unif"} + sizes));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.join(QLatin1Char(' ')).contains("--header wants ines or nes2")) << text(wrong.err);
}

TEST_F(CliOnMount, TwoPassesMustAgreeBeforeAFileIsWritten)
{
    const auto image = inesImage(2, 1, 0x01, 17);
    std::vector<uint8_t> prg(image.begin() + 16, image.begin() + 16 + 32768);
    std::vector<uint8_t> chr(image.begin() + 16 + 32768, image.end());
    const QStringList settings = {"--prg", "32", "--chr", "8", "--mirroring", "VERTICAL"};
    {
        MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(std::make_unique<FlakyBoard>(prg, chr, false)),
                      dir.file("mnt"));
        const CliRun once = runCli(onReader(QStringList{"dump", file("once.nes")} + settings));
        ASSERT_EQ(once.status, 0) << text(once.out);
        const CliRun twice = runCli(onReader(QStringList{"dump", file("twice.nes"), "--passes", "2"} + settings));
        EXPECT_EQ(twice.status, 0) << text(twice.out);
        EXPECT_EQ(twice.out.mid(0, 3),
                  (QStringList{"Reading data from ROM to file:", file("twice.nes"), "Read 1 of 2."}));
        EXPECT_TRUE(twice.out.contains("Read 2 of 2.")) << text(twice.out);
        EXPECT_TRUE(twice.out.contains(">Success!")) << text(twice.out);
        EXPECT_EQ(testsupport::readAll(dir.file("twice.nes")), image);
        // One bar over both reads.
        EXPECT_EQ(progressTotal(twice.err), 2 * progressTotal(once.err)) << text(twice.err);
        EXPECT_TRUE(twice.err.filter(QRegularExpression("^50%: ")).size() == 1) << text(twice.err);
        mounted.unmount();
    }
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(std::make_unique<FlakyBoard>(prg, chr, true)),
                  dir.file("mnt2"));
    const CliRun run = runCli(onReader(QStringList{"dump", file("flaky.nes"), "--passes", "2"} + settings));
    EXPECT_EQ(run.status, 1) << text(run.out);
    const int differ = run.out.indexOf("The two reads differ; no file written.");
    ASSERT_GE(differ, 0) << text(run.out);
    EXPECT_EQ(run.out.mid(differ + 1), (QStringList{"PRG: first difference at offset 0x1234.",
                                                    "CHR: first difference at offset 0x100.",
                                                    "A contact may be flaky, or the mapper script may not drive this "
                                                    "board right.",
                                                    ">Operation failure."}));
    EXPECT_FALSE(QFileInfo::exists(file("flaky.nes")));
}

TEST_F(CliOnMount, DumpWithoutSizesTakesTheDatabasesValues)
{
    const auto image = testsupport::readAll("/usr/share/nes/efp.nes");
    if (image.size() != 16 + 16384)
        GTEST_SKIP() << "needs /usr/share/nes/efp.nes from the efp package";
    devsim::Cartridge cartridge;
    cartridge.prg.assign(image.begin() + 16, image.end());
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)), dir.file("mnt"));

    const CliRun run = runCli(onReader({"dump", file("efp.nes")}));
    EXPECT_EQ(run.status, 0) << text(run.out);
    EXPECT_TRUE(run.out.contains("Using the database's settings: mapper 0, PRG 16 K, CHR NONE, mirroring HORIZONTAL, "
                                 "RAM NONE."))
        << text(run.out);
    // Known by a homebrew row: a good dump is told apart from a suspect one as for a title.
    EXPECT_EQ(run.out.mid(run.out.indexOf(">Success!")),
              (QStringList{">Success!", "This dump matches the known good dump of Escape from Pong (efp.nes) (Homebrew)."}))
        << text(run.out);
    EXPECT_EQ(testsupport::readAll(dir.file("efp.nes")), image);
}

// A cartridge whose key no row knows: "info --read-only" only looks at what it shows at power-on;
// "dump" without sizes finds it by trying the boards, takes its settings and verifies the dump.
TEST_F(CliOnMount, ACartridgeIsFoundByReadingItAndReadOnlyOnlyLooks)
{
    const TitleEntry* row = std::find_if(titleTable, titleTable + titleTableSize,
                                         [](const TitleEntry& t) { return t.mapper == 2 && t.prgKb == 128; });
    ASSERT_NE(row, titleTable + titleTableSize);
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::bytesWithCrc32(128 * 1024, row->prgCrc32, 1);
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(2, cartridge)), dir.file("mnt"));
    const QStringList shipped{"--drive-root", root(), "--scripts", QStringLiteral(CARTOVEX_SHIPPED_SCRIPTS)};

    const CliRun look = runCli(QStringList{"info", "--read-only"} + shipped);
    EXPECT_EQ(look.status, 0) << text(look.out);
    EXPECT_EQ(look.out.last(), "Its power-on view matches no title in the database, and no board was tried.")
        << text(look.out);

    const CliRun run = runCli(QStringList{"dump", file("found.nes")} + shipped);
    EXPECT_EQ(run.status, 0) << text(run.out);
    EXPECT_TRUE(run.out.contains("Found by dumping it as mapper 2 and matching the CRC-32s in the database."))
        << text(run.out);
    EXPECT_TRUE(run.out.contains("Info will know this cartridge from now on.")) << text(run.out);
    EXPECT_TRUE(run.out.contains("Using the database's settings: mapper 2, PRG 128 K, CHR NONE, mirroring HORIZONTAL, "
                                 "RAM NONE."))
        << text(run.out);
    EXPECT_TRUE(run.out.last().startsWith("This dump matches the known good dump of ")) << text(run.out);
    const std::vector<uint8_t> image = testsupport::readAll(file("found.nes").toStdString());
    ASSERT_EQ(image.size(), 16 + cartridge.prg.size());
    EXPECT_TRUE(std::equal(cartridge.prg.begin(), cartridge.prg.end(), image.begin() + 16));
}

// A reader that stops answering during "info": the command gives up after the silence limit, in the
// window's words, while the read is still stuck, and fails.
TEST_F(CliOnMount, InfoOnAReaderThatStopsAnsweringSaysSo)
{
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(32768, 1);
    auto reader = std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge));
    MOUNT_OR_SKIP(mounted, reader, dir.file("mnt"));
    reader->setDataWindowStalled(true);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CARTOVEX_CLI_PROGRAM), onReader({"info"}));
    // Its process ends only once the read comes back, so the reader answers again after the line.
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(60000))
        out += process.readAllStandardOutput();
    reader->setDataWindowStalled(false);
    ASSERT_TRUE(process.waitForFinished(60000));
    // The kernel told the reader's server that the killed read was given up; libfuse keeps that
    // notice until the next request comes, which must come before the unmount.
    EXPECT_FALSE(testsupport::readAll(mounted.folder() + "/VKBRIDGE.DMP").empty());
    out += process.readAllStandardOutput();
    EXPECT_EQ(QString::fromLocal8Bit(out).split('\n', Qt::SkipEmptyParts),
              QStringList{"The reader stopped answering; unplug it and plug it in again, then press Info."});
    EXPECT_EQ(process.exitCode(), 1);
}

TEST_F(CliOnMount, SaveRamRoundTrips)
{
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(32768, 1);
    cartridge.workRamSize = 8192;
    cartridge.battery = true;
    auto reader = std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge));
    MOUNT_OR_SKIP(mounted, reader, dir.file("mnt"));
    const auto save = testsupport::patternBytes(8192, 21);
    ASSERT_TRUE(testsupport::writeAll(dir.file("in.sav"), save));

    const CliRun refused = runCli(onReader({"read-ram", file("out.sav"), "--ram", "0"}));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, QStringList{"Please set ram size."});

    const CliRun write = runCli(onReader({"write-ram", file("in.sav"), "--ram", "8"}));
    EXPECT_EQ(write.status, 0) << text(write.out);
    EXPECT_EQ(write.out.mid(0, 2), (QStringList{"Writing save to cartridge from file:", file("in.sav")}));
    const CliRun read = runCli(onReader({"read-ram", file("out.sav"), "--ram", "8"}));
    EXPECT_EQ(read.status, 0) << text(read.out);
    EXPECT_EQ(testsupport::readAll(dir.file("out.sav")), save);
}

TEST_F(CliOnMount, ACartridgeWithoutSaveRamWarnsOnReadAndIsWrittenOnlyWithForce)
{
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(32768, 1);
    auto reader = std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge));
    MOUNT_OR_SKIP(mounted, reader, dir.file("mnt"));
    const auto save = testsupport::patternBytes(8192, 21);
    ASSERT_TRUE(testsupport::writeAll(dir.file("in.sav"), save));

    // The file holds what the cartridge showed: open bus, the high byte of each address.
    const CliRun read = runCli(onReader({"read-ram", file("out.sav"), "--ram", "8"}));
    EXPECT_EQ(read.status, 0) << text(read.out);
    EXPECT_EQ(read.out, (QStringList{"Reading save to file:", file("out.sav"), "Start read SRAM...",
                                     "SRAM read finish.", ">Success!",
                                     "This save reads the way a cartridge without save RAM does (one value throughout, "
                                     "or open bus): check that this cartridge has a battery save before you rely "
                                     "on the file."}));
    std::vector<uint8_t> openBus(8192);
    for (size_t i = 0; i < openBus.size(); ++i)
        openBus[i] = static_cast<uint8_t>(0x60 + (i >> 8));
    EXPECT_EQ(testsupport::readAll(dir.file("out.sav")), openBus);

    reader->clearCommandLog();
    const CliRun refused = runCli(onReader({"write-ram", file("in.sav"), "--ram", "8"}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, (QStringList{"Writing save to cartridge from file:", file("in.sav"), "Start read SRAM...",
                                        "SRAM read finish.",
                                        "The save RAM reads the way a cartridge without one does (one value throughout, "
                                        "or open bus); nothing was written.",
                                        ">Operation failure.",
                                        "If this cartridge has save RAM all the same, write-ram --force writes the "
                                        "file into it."}));
    EXPECT_TRUE(testsupport::saveRamWrites(*reader).empty());

    const CliRun forced = runCli(onReader({"write-ram", file("in.sav"), "--ram", "8", "--force"}));
    EXPECT_EQ(forced.status, 0) << text(forced.out);
    EXPECT_EQ(forced.out, (QStringList{"Writing save to cartridge from file:", file("in.sav"), "Start write SRAM...",
                                       "SRAM write finish.", ">Success!"}));
    EXPECT_EQ(testsupport::saveRamWrites(*reader), save);
}

struct FlashCase {
    const char* name;
    bool corruptPrg;
    size_t goodBytes;  // bytes the chip programs before it drops the rest
    int status;
    const char* lastLine;
};

class CliFlash : public CliOnMount, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(CliFlash, VerifyComparesTheCartridgeWithTheImage)
{
    const FlashCase& c = GetParam();
    auto board = std::make_unique<devsim::FlashNromBoard>(devsim::steadyClock(), 0, 32768, 8192);
    if (c.goodBytes != SIZE_MAX)
        (c.corruptPrg ? board->prgChip() : board->chrChip()).failProgramAfter(c.goodBytes);
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(std::move(board)), dir.file("mnt"));
    const auto image = inesImage(2, 1, 0x00, 5);
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), image));
    QString expected = QString::fromLatin1(c.lastLine);
    if (c.status != 0) {
        const uint8_t lost = image[16 + (c.corruptPrg ? 0 : 32768) + c.goodBytes];
        ASSERT_NE(lost, 0xFF);
        expected = expected.arg(lost, 2, 16, QLatin1Char('0'));
    }

    const CliRun run = runCli(onReader({"flash", file("game.nes"), "--verify"}));
    EXPECT_EQ(run.status, c.status) << text(run.out);
    EXPECT_TRUE(run.out.contains(">Success!")) << text(run.out);
    ASSERT_FALSE(run.out.isEmpty());
    EXPECT_EQ(run.out.last(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliFlash,
    ::testing::Values(FlashCase{"Intact", true, SIZE_MAX, 0, "Verify: PRG and CHR match the image."},
                      FlashCase{"PrgByteLost", true, 1000, 1,
                                "Verify failed: PRG differs at offset 0x3e8 (image 0x%1, cartridge 0xff)."},
                      FlashCase{"ChrByteLost", false, 100, 1,
                                "Verify failed: CHR differs at offset 0x64 (image 0x%1, cartridge 0xff)."}),
    [](const ::testing::TestParamInfo<FlashCase>& info) { return std::string(info.param.name); });

TEST_F(CliOnMount, DrivesListsAMountBelowMediaAsTheReader)
{
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(16384, 1);
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)),
                  testsupport::uniqueMediaFolder());
    const CliRun run = runCli({"drives"});
    EXPECT_EQ(run.status, 0);
    const QStringList mine = run.out.filter(root() + "  ");
    ASSERT_EQ(mine.size(), 1) << text(run.out);
    EXPECT_TRUE(mine[0].contains("fuse.cartovex-vreader  removable  the reader answers")) << mine[0].toStdString();
}

} // namespace

namespace {

devsim::Cartridge nromCartridge()
{
    const auto image = inesImage(2, 1, 0x01, 12);
    devsim::Cartridge cartridge;
    cartridge.prg.assign(image.begin() + 16, image.begin() + 16 + 32768);
    cartridge.chr.assign(image.begin() + 16 + 32768, image.end());
    return cartridge;
}

// A second program on the reader: the job does not start, and the reader hears nothing from it.
TEST_F(CliOnMount, AReaderInUseByAnotherProgramIsBusy)
{
    auto reader = std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, nromCartridge()));
    MOUNT_OR_SKIP(mounted, reader, dir.file("mnt"));
    int otherProgram = -1;
    ASSERT_EQ(platform::lockVolume(devsim::InstalledDrives::folder('D', mounted.folder()), &otherProgram),
              platform::VolumeLockResult::Held);
    reader->clearCommandLog();
    const CliRun busy = runCli(onReader({"dump", file("out.nes"), "--prg", "32", "--chr", "8"}));
    platform::unlockVolume(otherProgram);
    EXPECT_EQ(busy.status, 1);
    EXPECT_EQ(busy.out.last(), "The reader is busy with another program; try again when its job has ended.")
        << text(busy.out);
    EXPECT_TRUE(reader->commandLog().empty());
    EXPECT_FALSE(QFileInfo::exists(file("out.nes")));

    EXPECT_EQ(runCli(onReader({"dump", file("out.nes"), "--prg", "32", "--chr", "8"})).status, 0);
}

// Paths that are not plain files are refused before the reader is touched; names that are not
// UTF-8 are kept as they are.
TEST_F(CliOnMount, FilesAreJudgedFirstAndNamesKeptByteForByte)
{
    auto reader = std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, nromCartridge()));
    MOUNT_OR_SKIP(mounted, reader, dir.file("mnt"));
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    struct Case {
        QStringList arguments;
        QString line;
    };
    const Case cases[] = {
        {{"dump", file("fifo"), "--prg", "32"}, "Save file error. " + file("fifo") + " is not a regular file."},
        {{"dump", file("no/out.nes"), "--prg", "32"}, "Save file error. The folder " + file("no") + " does not exist."},
        {{"flash", file("fifo")}, "Load file failed. " + file("fifo") + " is not a regular file."},
        {{"write-ram", file("fifo"), "--ram", "8"}, "Load file failed. " + file("fifo") + " is not a regular file."},
    };
    for (const Case& c : cases) {
        reader->clearCommandLog();
        const CliRun run = runCli(onReader(c.arguments));
        EXPECT_EQ(run.status, 1) << text(run.out);
        EXPECT_EQ(run.out.value(run.out.size() - 1), c.line) << text(run.out);
        EXPECT_TRUE(reader->commandLog().empty()) << c.line.toStdString();
    }

    // The shell hands the name over as bytes.
    QProcess shell;
    shell.start("/bin/sh", {"-c", "exec \"$0\" dump \"$1/$(printf 'x\\377.nes')\" --prg 32 --chr 8 --drive-root \"$2\" "
                                  "--scripts \"$3\" >/dev/null",
                            CARTOVEX_CLI_PROGRAM, QString::fromStdString(dir.path()), root(), kScripts});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_EQ(testsupport::readAll(dir.path() + "/x\xff.nes").size(), 16u + 32768 + 8192);
}

// Installed as a Linux program: the three programs in bin, the mapper scripts and translations
// under share/cartovex, where the installed command line finds them by itself.
TEST_F(CliOnMount, TheInstalledCommandLineFindsItsScriptsAndTranslations)
{
    const QString prefix = file("prefix");
    QProcess install;
    install.start(QStringLiteral(CARTOVEX_CMAKE), {"--install", CARTOVEX_BUILD_DIR, "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    for (const char* program : {"cartovex", "cartovex-cli", "cartovex-vreader"})
        EXPECT_TRUE(QFileInfo(prefix + "/bin/" + program).isExecutable()) << program;
    EXPECT_TRUE(QFileInfo::exists(prefix + "/share/cartovex/mapper/0.nut"));
    EXPECT_FALSE(QFileInfo::exists(prefix + "/bin/mapper"));
    EXPECT_TRUE(QFileInfo::exists(prefix + "/share/cartovex/README.md"));  // the About tab's link without a site
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(prefix + "/share/cartovex/vk3_jpn.qm"));
    EXPECT_FALSE(QFileInfo::exists(prefix + "/bin/vk3_jpn.qm"));

    const auto image = inesImage(2, 1, 0x01, 12);
    devsim::Cartridge cartridge;
    cartridge.prg.assign(image.begin() + 16, image.begin() + 16 + 32768);
    cartridge.chr.assign(image.begin() + 16 + 32768, image.end());
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)), dir.file("mnt"));
    const CliRun run = runCli({"dump", file("out.nes"), "--prg", "32", "--chr", "8", "--mirroring", "VERTICAL",
                               "--drive-root", root()},
                              QStringLiteral("ja_JP.UTF-8"), prefix + "/bin/cartovex-cli");
    EXPECT_EQ(run.status, 0) << text(run.out);
    const QString caption = japanese.translate("MainTab", "Reading data from ROM to file:");
    ASSERT_NE(caption, "Reading data from ROM to file:");
    EXPECT_EQ(run.out.value(0), caption) << text(run.out);
    EXPECT_EQ(testsupport::readAll(dir.file("out.nes")), image);
}

} // namespace
