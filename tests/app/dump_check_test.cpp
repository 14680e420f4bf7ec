// After a dump on the FC tab: a known good dump is named and learned, so that "Info" knows the
// cartridge afterwards; a dump that differs from every known good one says so and teaches nothing.
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "app/console.h"
#include "app/file_dialogs.h"
#include "session/learned_database.h"
#include "app/main_tab.h"
#include "session/program_folder.h"
#include "app/settings.h"
#include "app_test_support.h"
#include "cartdb/crc32.h"
#include "devsim/board_factory.h"
#include "jobs/famicom_thread.h"
#include "support/temp_dir.h"

using apptest::consoleLines;

namespace {

const char* const kNromScript = "function cpu_dump(d, size, crc) { cpu_read(d, 0x8000, size); }\n"
                                "function ppu_dump(d, size, crc) { ppu_read(d, 0x0000, size); }\n";

// The PRG and CHR CRCs of the Donkey Kong title row.
constexpr uint32_t kDonkeyKongPrg = 0x06D1A012;
constexpr uint32_t kDonkeyKongChr = 0xA21D7C2E;

// Named as "Info" names it once it has learned the cartridge, version tag and all.
const QStringList kVerified = {"This dump matches the known good dump of Donkey Kong [V1.0]."};
const QString kCleanAndDumpAgain =
    "Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when two reads agree.";
const QStringList kNoMatch = {
    "No known good dump has these CRCs: the contacts may be dirty or the settings wrong.", kCleanAndDumpAgain};

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class DumpCheckTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempDir> folder;
    QString answer;

    QString learnedFile() const { return qs(folder->file("data/learned_roms.tsv")); }

    // The lines between ">Success!" and the rule that ends the job.
    static QStringList resultLines(const MainTab& tab)
    {
        const QStringList lines = consoleLines(tab.console);
        const int success = lines.lastIndexOf(">Success!");
        if (success < 0)
            return {"(no success)"};
        return lines.mid(success + 1, lines.indexOf("<hr>", success) - success - 1);
    }

    // Dumps with Donkey Kong's settings into out.nes; the lines after ">Success!".
    QStringList dump(MainTab& tab)
    {
        answer = qs(folder->file("out.nes"));
        tab.settings->setMmcTypeNumber(0);
        tab.settings->setPrgSizeBytes(16384);
        tab.settings->setChrSizeBytes(8192);
        tab.settings->setMirTypeCode(1);
        tab.dumpButton->click();
        if (!QTest::qWaitFor([&] { return tab.dumpButton->isEnabled(); }, 30000))
            return {"(the dump did not end)"};
        tab.worker->wait();
        return resultLines(tab);
    }

    static int learnedRows(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        int rows = 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            rows += !line.isEmpty() && !line.startsWith('#');
        return rows;
    }

private slots:
    void init()
    {
        folder = std::make_unique<testsupport::TempDir>();
        folder->makeDir("mapper");
        QFile script(qs(folder->file("mapper/0.nut")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(kNromScript);
        script.close();
        setProgramFolderForTesting(qs(folder->path()));
        setLearnedRowsPathForTesting(learnedFile());
        QString error;
        QVERIFY(loadLearnedRows(&error));
        setFileDialogAnswerForTesting([this](FileDialogKind, const QString&, const QString&) { return answer; });
    }

    void cleanup()
    {
        setFileDialogAnswerForTesting({});
        setProgramFolderForTesting({});
        setLearnedRowsPathForTesting({});
        learnedRoms().clear();
        folder.reset();
    }

    void aKnownGoodDumpIsLearnedAndInfoKnowsItAfterwards()
    {
        const std::vector<uint8_t> prg = apptest::bytesWithCrc(16384, kDonkeyKongPrg, 3);
        const std::vector<uint8_t> chr = apptest::bytesWithCrc(8192, kDonkeyKongChr, 4);
        const uint32_t probe = crc32(prg.data() + 8192, 8192); // NROM-128 shows its 16 KB twice
        apptest::DriveF drive(apptest::nromReader(prg, chr));
        {
            // Dumped with the settings typed in, before any "Info".
            MainTab tab;
            QCOMPARE(dump(tab), kVerified + QStringList{"Info will know this cartridge from now on."});
            QCOMPARE(learnedRows(learnedFile()), 1);
            // Dumped again: known already, nothing more to learn.
            QCOMPARE(dump(tab), kVerified);
            QCOMPARE(learnedRows(learnedFile()), 1);
        }

        // As after a restart: the file alone teaches "Info".
        learnedRoms().clear();
        QString error;
        QVERIFY(loadLearnedRows(&error));
        MainTab tab;
        tab.settings->setMmcTypeNumber(4);
        tab.settings->setPrgSizeBytes(131072);
        tab.settings->setMirTypeCode(0);
        QVERIFY(apptest::pressInfo(tab));
        const QStringList lines = consoleLines(tab.console);
        QVERIFY2(lines.contains("Title: Donkey Kong [V1.0]"), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("Publisher: 任天堂"));
        QCOMPARE((QList<int>{tab.settings->getMmcType(), tab.settings->getPrgSize(), tab.settings->getChrSize(),
                     tab.settings->getMirType(), tab.settings->getRamSize(), tab.settings->getPrgCRC()}),
            (QList<int>{0, 16384, 8192, 1, 0, static_cast<int>(kDonkeyKongPrg)}));
        QVERIFY(learnedRoms().size() == 1 && learnedRoms().rows()[0].probeKey == probe);
    }

    void infoFindsAKeyItDoesNotKnowByReadingAndLearnsIt()
    {
        const std::vector<uint8_t> prg = apptest::bytesWithCrc(16384, kDonkeyKongPrg, 3);
        const std::vector<uint8_t> chr = apptest::bytesWithCrc(8192, kDonkeyKongChr, 4);
        apptest::DriveF drive(apptest::nromReader(prg, chr));
        MainTab tab;
        QVERIFY(apptest::pressInfo(tab));
        QStringList lines = consoleLines(tab.console);
        QVERIFY2(lines.contains("Title: Donkey Kong"), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("Found by the CRC-32 of what the cartridge shows at power-on, without a write."));
        QVERIFY(lines.contains("Info will know this cartridge from now on."));
        QCOMPARE((QList<int>{tab.settings->getMmcType(), tab.settings->getPrgSize(), tab.settings->getChrSize(),
                     tab.settings->getMirType(), tab.settings->getPrgCRC()}),
            (QList<int>{0, 16384, 8192, 1, static_cast<int>(kDonkeyKongPrg)}));
        QCOMPARE(learnedRows(learnedFile()), 1);

        // The next "Info" knows the key at once.
        const int before = consoleLines(tab.console).size();
        QVERIFY(apptest::pressInfo(tab));
        lines = consoleLines(tab.console).mid(before);
        QVERIFY2(lines.contains("Title: Donkey Kong [V1.0]"), qPrintable(lines.join('\n')));
        QVERIFY(!lines.join('\n').contains("Found by"));
        QCOMPARE(learnedRows(learnedFile()), 1);
    }

    void aDumpThatDiffersIsSaidToAndNotLearned_data()
    {
        QTest::addColumn<int>("prgByte"); // -1: none changed
        QTest::addColumn<int>("chrByte");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one PRG byte changed") << 0x123 << -1 << kNoMatch;
        QTest::newRow("one CHR byte changed")
            << -1 << 0x45
            << QStringList{"The PRG matches a known good dump of ドンキーコング [V1.0], but the CHR matches none: the "
                           "contacts may be dirty or the CHR size wrong.",
                   kCleanAndDumpAgain};
    }

    void aDumpThatDiffersIsSaidToAndNotLearned()
    {
        QFETCH(int, prgByte);
        QFETCH(int, chrByte);
        QFETCH(QStringList, expected);
        std::vector<uint8_t> prg = apptest::bytesWithCrc(16384, kDonkeyKongPrg, 3);
        std::vector<uint8_t> chr = apptest::bytesWithCrc(8192, kDonkeyKongChr, 4);
        if (prgByte >= 0)
            prg[static_cast<size_t>(prgByte)] ^= 0x10;
        if (chrByte >= 0)
            chr[static_cast<size_t>(chrByte)] ^= 0x10;
        apptest::DriveF drive(apptest::nromReader(prg, chr));
        MainTab tab;
        QCOMPARE(dump(tab), expected);
        QVERIFY(!QFile::exists(learnedFile()));
        QCOMPARE(learnedRoms().size(), size_t{0});
    }

    void theKeyIsTheOneInfoReadsAfterPowerOnEvenWhenAnEarlierJobLeftOtherBanks()
    {
        // AxROM with the PRG CRC of Solstice; this script leaves the last bank it read selected.
        QFile script(qs(folder->file("mapper/7.nut")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("function cpu_dump(d, size, crc) {\n"
                     "  for (local bank = 0; bank < size / 0x8000; bank += 1) {\n"
                     "    cpu_write(d, 0x8000, bank); cpu_read(d, 0x8000, 0x8000); } }\n"
                     "function ppu_dump(d, size, crc) {}\n");
        script.close();
        devsim::Cartridge cartridge;
        cartridge.prg = apptest::bytesWithCrc(131072, 0xA91460B8u, 8);
        const uint32_t powerOnKey = crc32(cartridge.prg.data() + 0x6000, 8192); // bank 0 at power-on
        apptest::DriveF drive(std::make_shared<devsim::VirtualReader>(devsim::makeBoard(7, cartridge)));
        MainTab tab;
        answer = qs(folder->file("out.nes"));
        tab.settings->setMmcTypeNumber(7);
        tab.settings->setChrSizeBytes(0);
        // A first dump with too small a PRG leaves bank 1 at $E000; the next preparation does not
        // initialise the reader again, so its probe sees bank 1.
        tab.settings->setPrgSizeBytes(65536);
        tab.dumpButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(tab.dumpButton->isEnabled(), 30000);
        tab.settings->setPrgSizeBytes(131072);
        tab.dumpButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(tab.dumpButton->isEnabled(), 30000);
        tab.worker->wait();
        QVERIFY(tab.worker->probeCrc != powerOnKey);
        QCOMPARE(resultLines(tab), (QStringList{"This dump matches the known good dump of Solstice.",
                                        "Info will know this cartridge from now on."}));
        QCOMPARE(learnedRoms().size(), size_t{1});
        QCOMPARE(learnedRoms().rows()[0].probeKey, powerOnKey);
        QCOMPARE(learnedRoms().rows()[0].mapper, 7);
        QCOMPARE(QString::fromStdU16String(learnedRoms().rows()[0].title), QStringLiteral("Solstice"));
    }

    void importedLinesAreCheckedOneByOne_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason"); // empty: a good row
        const QByteArray good = "Donkey Kong\t1\t0\t06D1A012\t16384\tA21D7C2E\t8192\t1234ABCD\t0";
        QTest::newRow("good, no source") << good << QString();
        QTest::newRow("good, source") << good + "\tlearned" << QString();
        QTest::newRow("CRLF") << good + "\r" << QString();
        QTest::newRow("lower-case hex") << QByteArray(good).replace("A21D7C2E", "a21d7c2e") << QString();
        QTest::newRow("8 fields") << good.left(good.lastIndexOf('\t'))
                                  << "expected 9 or 10 tab-separated fields, found 8";
        QTest::newRow("empty title") << QByteArray(good).replace("Donkey Kong", " ") << "the title is empty";
        QTest::newRow("control character")
            << QByteArray(good).replace("Donkey Kong", "Donkey\x07Kong") << "the title holds a control character";
        QTest::newRow("not UTF-8") << QByteArray(good).replace("Donkey Kong", "Donkey\xff")
                                   << "the line is not valid UTF-8";
        QTest::newRow("mirroring 3") << QByteArray(good).replace("Kong\t1\t", "Kong\t3\t")
                                     << "mirroring is out of range: 3";
        QTest::newRow("size not a number")
            << QByteArray(good).replace("16384", "16K") << "prgSize is not a decimal number: \"16K\"";
        QTest::newRow("size 0") << QByteArray(good).replace("\t16384\t", "\t0\t") << "prgSize is out of range: 0";
        QTest::newRow("short key") << QByteArray(good).replace("1234ABCD", "1234ABC")
                                   << "probeKey is not 8 hex digits: \"1234ABC\"";
        QTest::newRow("mapper 256") << QByteArray(good).replace("ABCD\t0", "ABCD\t256")
                                    << "mapper is out of range: 256";
        QTest::newRow("CHR that no good dump has") << QByteArray(good).replace(
            "A21D7C2E", "A21D7C2F") << "no known good dump has PRG CRC 06D1A012 and CHR CRC A21D7C2F with these sizes";
    }

    void importedLinesAreCheckedOneByOne()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        const ParsedRows parsed = parseRomRows("# a comment\n\n" + line + "\n", knownTables());
        if (reason.isEmpty()) {
            QCOMPARE(parsed.rows.size(), size_t{1});
            QVERIFY(parsed.problems.empty());
            QCOMPARE(parsed.lines, std::vector<int>{3});
            QCOMPARE(parsed.rows[0].chrCrc32, 0xA21D7C2Eu);
            return;
        }
        QVERIFY(parsed.rows.empty());
        QCOMPARE(parsed.problems.size(), size_t{1});
        QCOMPARE(parsed.problems[0].line, 3);
        QCOMPARE(parsed.problems[0].reason, reason);
    }

    void aDumpWithNothingToCompareWithSaysSoWithoutBlamingTheContacts()
    {
        // 32 KB of PRG with mapper 99: no title row has such a board.
        apptest::DriveF drive(apptest::nromReader(testsupport::patternBytes(32768, 5)));
        QFile script(qs(folder->file("mapper/99.nut")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(kNromScript);
        script.close();
        MainTab tab;
        answer = qs(folder->file("out.nes"));
        tab.settings->setMmcTypeNumber(99);
        tab.settings->setPrgSizeBytes(32768);
        tab.settings->setChrSizeBytes(0);
        tab.dumpButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(tab.dumpButton->isEnabled(), 30000);
        tab.worker->wait();
        QCOMPARE(resultLines(tab), QStringList{"The database has no cartridge of mapper 99 with these sizes, so this "
                                               "dump cannot be checked against a known good one."});
        QVERIFY(!QFile::exists(learnedFile()));
    }
};

QTEST_MAIN(DumpCheckTest)
#include "dump_check_test.moc"
