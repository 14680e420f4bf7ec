// The four job commands of the FC tab: refusals before a job, the image header check, the probe
// before the first and later jobs, and whole jobs on the virtual reader.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "app/console.h"
#include "app/file_dialogs.h"
#include "app/main_tab.h"
#include "session/program_folder.h"
#include "app/settings.h"
#include "app_test_support.h"
#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "devsim/flash_nrom.h"
#include "devsim/nrom.h"
#include "jobs/famicom_thread.h"
#include "support/temp_dir.h"

using apptest::consoleLines;

namespace {

// An NROM script: PRG from $8000 on, CHR from PPU $0000, save RAM at $6000.
const char* const kNromScript = "function cpu_dump(d, size, crc) { cpu_read(d, 0x8000, size); }\n"
                                "function ppu_dump(d, size, crc) { ppu_read(d, 0x0000, size); }\n"
                                "function ram_dump(d, size, unused) { ram_read_write(d, 0x6000, size); }\n";

const QString kNoKnownGoodDump =
    "No known good dump has these CRCs: the contacts may be dirty or the settings wrong.";
const QString kCleanAndDumpAgain =
    "Clean the contacts and dump again; "
    "cartovex-cli dump --passes 2 keeps a dump only when two reads agree.";

struct Asked {
    FileDialogKind kind;
    QString caption;
    QString filter;
};

bool buttonsIdle(const MainTab& tab)
{
    return tab.infoButton->isEnabled() && tab.dumpButton->isEnabled() && tab.readRamButton->isEnabled() &&
           tab.flashButton->isEnabled() && tab.writeRamButton->isEnabled() && !tab.cancelButton->isEnabled();
}

QPushButton* button(MainTab& tab, const QString& name)
{
    if (name == "Dump")
        return tab.dumpButton;
    if (name == "Read RAM")
        return tab.readRamButton;
    if (name == "FLASH")
        return tab.flashButton;
    return tab.writeRamButton;
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class JobCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempDir> folder;
    QString answer;
    QList<Asked> asked;

    // Lines since the start message and its rule.
    static QStringList newLines(const MainTab& tab) { return consoleLines(tab.console).mid(2); }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(qs(folder->path()) + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString scriptFor(int mapper) const { return qs(folder->path()) + "/mapper/" + QString::number(mapper) + ".nut"; }

    static void waitForTheEnd(MainTab& tab)
    {
        QTRY_VERIFY_WITH_TIMEOUT(buttonsIdle(tab), 30000);
        QVERIFY(tab.worker->wait(5000));
    }

private slots:
    void init()
    {
        folder = std::make_unique<testsupport::TempDir>();
        folder->makeDir("mapper");
        writeFile("mapper/0.nut", kNromScript);
        setProgramFolderForTesting(qs(folder->path()));
        answer.clear();
        asked.clear();
        setFileDialogAnswerForTesting([this](FileDialogKind kind, const QString& caption, const QString& filter) {
            asked.append({kind, caption, filter});
            return answer;
        });
    }

    void cleanup()
    {
        setFileDialogAnswerForTesting({});
        setProgramFolderForTesting({});
        folder.reset();
    }

    void eachCommandAsksWithItsOwnDialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::newRow("Dump") << "Dump" << true << "Read ROM to..." << "FC/NES Rom (*.nes)";
        QTest::newRow("Read RAM") << "Read RAM" << true << "Read SRAM to..." << "FC/NES Save (*.sav)";
        QTest::newRow("FLASH") << "FLASH" << false << "Get ROM File." << "FC/NES ROM Files (*.nes)";
        QTest::newRow("Write RAM") << "Write RAM" << false << "Get Save File." << "FC/NES Save Files (*.sav)";
    }

    void eachCommandAsksWithItsOwnDialog()
    {
        QFETCH(QString, command);
        QFETCH(bool, save);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        apptest::DriveF drive(apptest::nromReader(std::vector<uint8_t>(32768, 0)));
        MainTab tab;
        tab.settings->setRamSizeBytes(8192);
        button(tab, command)->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, save ? FileDialogKind::Save : FileDialogKind::Open);
        QCOMPARE(asked[0].caption, caption);
        QCOMPARE(asked[0].filter, filter);
        // Cancelled with the script present: nothing to say, nothing started.
        QCOMPARE(newLines(tab), QStringList{});
        QVERIFY(buttonsIdle(tab));
        QVERIFY(!tab.worker->isRunning());
    }

    void refusalsLeaveTheButtonsIdle_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("ramSize");
        QTest::addColumn<QString>("file");     // written into the folder when it has contents
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("reader");       // 0 none, 1 present, 2 refuses the command file
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("lines"); // "SCRIPT 4" stands for the path of mapper 4's script

        const QByteArray ines("NES\x1a\x02\x01\x00\x00\0\0\0\0\0\0\0\0", 16);
        QTest::newRow("Read RAM without a RAM size")
            << "Read RAM" << 0 << 0 << "" << QByteArray() << 1 << 0 << QStringList{"Please set ram size.", "<hr>"};
        QTest::newRow("Write RAM without a RAM size")
            << "Write RAM" << 0 << 0 << "" << QByteArray() << 1 << 0 << QStringList{"Please set ram size.", "<hr>"};
        QTest::newRow("Dump without a script, dialog cancelled")
            << "Dump" << 4 << 0 << "" << QByteArray() << 1 << 1
            << QStringList{"Not exists script file :", "SCRIPT 4", "<hr>"};
        QTest::newRow("Read RAM without a script, dialog cancelled")
            << "Read RAM" << 4 << 8192 << "" << QByteArray() << 1 << 1
            << QStringList{"Not exists script file :", "SCRIPT 4", "<hr>"};
        QTest::newRow("Write RAM without a script, file chosen")
            << "Write RAM" << 4 << 8192 << "save.sav" << QByteArray(8192, 'x') << 1 << 1
            << QStringList{"Not exists script file :", "SCRIPT 4", "<hr>"};
        QTest::newRow("FLASH with the dialog cancelled")
            << "FLASH" << 4 << 0 << "" << QByteArray() << 1 << 1 << QStringList{};
        QTest::newRow("FLASH with a 10-byte file")
            << "FLASH" << 0 << 0 << "short.nes" << ines.left(10) << 1 << 1 << QStringList{"ROM file length error.", "<hr>"};
        QTest::newRow("FLASH with a file that is not there")
            << "FLASH" << 0 << 0 << "missing.nes" << QByteArray() << 1 << 1
            << QStringList{"Load file failed. FOLDER/missing.nes does not exist.", "<hr>"};
        QTest::newRow("Dump into a folder that is not there")
            << "Dump" << 0 << 0 << "none/out.nes" << QByteArray() << 1 << 1
            << QStringList{"Save file error. The folder NONE does not exist.", "<hr>"};
        QTest::newRow("FLASH without the iNES signature")
            << "FLASH" << 0 << 0 << "plain.nes" << QByteArray("NES\x1b", 4) + ines.mid(4) << 1 << 1
            << QStringList{"ROM File format not suppor.",
                   "Only iNES images can be flashed: .nes files whose first bytes are \"NES\" and $1A.", "<hr>"};
        QTest::newRow("FLASH with an NES 2.0 mapper above 255")
            << "FLASH" << 0 << 0 << "m256.nes" << ines.left(7) + QByteArray("\x08\x01", 2) + ines.mid(9) << 1 << 1
            << QStringList{"The image's NES 2.0 header names a mapper above 255, for which there is no script.", "<hr>"};
        QTest::newRow("Dump with no reader")
            << "Dump" << 0 << 0 << "out.nes" << QByteArray() << 0 << 1
            << QStringList{"Can not open FC Vedori.",
                   "Check that the reader is plugged in and shows up as a removable drive, then try again.", "<hr>"};
        QTest::newRow("Dump with a reader that refuses commands")
            << "Dump" << 0 << 0 << "out.nes" << QByteArray() << 2 << 1 << QStringList{"Initialize device error.", "<hr>"};
    }

    void refusalsLeaveTheButtonsIdle()
    {
        QFETCH(QString, command);
        QFETCH(int, mapper);
        QFETCH(int, ramSize);
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(int, reader);
        QFETCH(int, dialogs);
        QFETCH(QStringList, lines);
        auto nrom = apptest::nromReader(std::vector<uint8_t>(32768, 0));
        nrom->setCommandFileFailing(reader == 2);
        auto drive = reader == 0 ? std::make_unique<apptest::DriveF>() : std::make_unique<apptest::DriveF>(nrom);
        if (!contents.isEmpty())
            writeFile(file, contents);
        answer = file.isEmpty() ? QString() : qs(folder->path()) + "/" + file;
        MainTab tab;
        tab.settings->setMmcTypeNumber(mapper);
        tab.settings->setRamSizeBytes(ramSize);

        button(tab, command)->click();

        lines.replaceInStrings("SCRIPT 4", scriptFor(4));
        // A folder found on the way is named as the system names it.
        lines.replaceInStrings("NONE", QDir::toNativeSeparators(qs(folder->path()) + "/none"));
        lines.replaceInStrings("FOLDER", qs(folder->path()));
        QCOMPARE(newLines(tab), lines);
        QCOMPARE(asked.size(), dialogs);
        QVERIFY(buttonsIdle(tab));
        QVERIFY(!tab.worker->isRunning());
        QVERIFY(!QFileInfo::exists(qs(folder->path()) + "/out.nes"));
    }

    void flashTakesTheMapperFromTheImage_data()
    {
        QTest::addColumn<int>("byte6");
        QTest::addColumn<int>("byte7");
        QTest::addColumn<int>("mapper");
        QTest::newRow("low nibble only; the mirroring bit plays no part") << 0x41 << 0x00 << 4;
        QTest::newRow("both nibbles") << 0x10 << 0x40 << 65;
        QTest::newRow("low bits of byte 7 ignored") << 0x4F << 0x2F << 36;
        QTest::newRow("255") << 0xF0 << 0xF0 << 255;
    }

    void flashTakesTheMapperFromTheImage()
    {
        QFETCH(int, byte6);
        QFETCH(int, byte7);
        QFETCH(int, mapper);
        apptest::DriveF drive(apptest::nromReader(std::vector<uint8_t>(32768, 0)));
        QByteArray image("NES\x1a\x02\x01", 6);
        image.append(char(byte6)).append(char(byte7)).append(QByteArray(8 + 32768 + 8192, '\0'));
        writeFile("game.nes", image);
        answer = qs(folder->path()) + "/game.nes";
        MainTab tab;
        tab.flashButton->click();
        QCOMPARE(tab.settings->mmcCombo->currentText(), QString::number(mapper));
        QCOMPARE(tab.settings->getMmcType(), mapper);
        // No script for it in the folder: the refusal names the image's mapper.
        QCOMPARE(newLines(tab), (QStringList{"Not exists script file :", scriptFor(mapper), "<hr>"}));
    }

    void onlyTheFirstPreparationInitialisesTheReader()
    {
        auto reader = apptest::nromReader(apptest::prgWithProbeCrc(0x12345678));
        apptest::DriveF drive(reader);
        MainTab tab;
        const QString out = qs(folder->path()) + "/out.nes";
        QVERIFY(!busOperations().cpuRead);
        QVERIFY(tab.prepareJob(out, JobOperation::DumpRom));
        QVERIFY(busOperations().cpuRead);
        QVERIFY(!reader->commandWrites().empty());
        QCOMPARE(tab.worker->probeCrc, 0x12345678u);
        QCOMPARE(tab.worker->scriptPath, scriptFor(0));
        QCOMPARE(tab.worker->fileName, out);

        // A later preparation only reads the probe, even with the old-adapter box changed.
        reader->clearCommandLog();
        tab.settings->oldAdapterCheck->setChecked(true);
        tab.settings->setPrgSizeBytes(32768);
        tab.settings->setChrSizeBytes(8192);
        tab.settings->setRamSizeBytes(8192);
        tab.settings->setMirTypeCode(0);
        QVERIFY(tab.prepareJob(out, JobOperation::DumpRom));
        QVERIFY(reader->commandWrites().empty());
        QCOMPARE(tab.worker->oldAdapter, true);
        QCOMPARE(tab.worker->prgSize, 32768);
        QCOMPARE(tab.worker->chrSize, 8192);
        QCOMPARE(tab.worker->ramSize, 8192);
        QCOMPARE(tab.worker->mirroring, 0);
        QCOMPARE(tab.worker->mapper, 0);
        QVERIFY(!tab.worker->isRunning());
    }

    void aDumpGoesFromTheButtonToTheFile()
    {
        const std::vector<uint8_t> prg = testsupport::patternBytes(32768, 3);
        const std::vector<uint8_t> chr = testsupport::patternBytes(8192, 4);
        apptest::DriveF drive(apptest::nromReader(prg, chr));
        const QString out = qs(folder->path()) + "/game.nes";
        answer = out;
        MainTab tab;
        tab.settings->setPrgSizeBytes(32768);
        tab.settings->setChrSizeBytes(8192);
        tab.settings->setMirTypeCode(0);

        tab.dumpButton->click();
        // Busy from the start; the start message stands before anything the worker says.
        for (QPushButton* b : {tab.infoButton, tab.dumpButton, tab.readRamButton, tab.flashButton, tab.writeRamButton})
            QVERIFY(!b->isEnabled());
        QVERIFY(tab.cancelButton->isEnabled());
        QCOMPARE(newLines(tab), (QStringList{"Reading data from ROM to file:", out}));
        waitForTheEnd(tab);

        const QStringList lines = newLines(tab);
        // An NROM-256 dump that matches no known good one says so before the rule.
        QCOMPARE(lines.mid(lines.size() - 6),
                 (QStringList{"PRG CRC: 0x" + QString::number(crc32(prg.data(), prg.size()), 16),
                              "CHR CRC: 0x" + QString::number(crc32(chr.data(), chr.size()), 16), ">Success!",
                              kNoKnownGoodDump, kCleanAndDumpAgain, "<hr>"}));
        const std::vector<uint8_t> file = testsupport::readAll(out.toStdString());
        const std::vector<uint8_t> header = {0x4E, 0x45, 0x53, 0x1A, 2, 1, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::vector<uint8_t> expected = header;
        expected.insert(expected.end(), prg.begin(), prg.end());
        expected.insert(expected.end(), chr.begin(), chr.end());
        QVERIFY(file == expected);
        // Full until the next job starts.
        QCOMPARE(tab.progressBar->value(), 1);
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.progressBar->text(), QStringLiteral("100%"));
    }

    void cancelStopsADumpAndWritesNoFile()
    {
        const std::vector<uint8_t> prg = testsupport::patternBytes(32768, 5);
        apptest::DriveF drive(apptest::nromReader(prg));
        const QString out = qs(folder->path()) + "/game.nes";
        answer = out;
        MainTab tab;
        tab.settings->setPrgSizeBytes(32768);
        tab.dumpButton->click();
        tab.cancelButton->click();
        QVERIFY(!tab.dumpButton->isEnabled());
        waitForTheEnd(tab);
        QCOMPARE(newLines(tab).mid(newLines(tab).size() - 3),
                 (QStringList{"The job was cancelled; no file was written.", ">Operation failure.", "<hr>"}));
        QVERIFY(!QFileInfo::exists(out));
        QCOMPARE(tab.progressBar->value(), 0);

        // The next job is not cancelled by the earlier click.
        tab.dumpButton->click();
        waitForTheEnd(tab);
        QCOMPARE(testsupport::readAll(out.toStdString()).size(), size_t{16 + 32768});
    }

    // Closing the window ends a running job at its next device access, and the program with it.
    void closingTheTabDuringAJobStopsIt()
    {
        auto reader = apptest::nromReader(testsupport::patternBytes(32768, 5), testsupport::patternBytes(8192, 6));
        apptest::DriveF drive(std::make_shared<apptest::FadingReader>(reader, 1000, 400));
        const QString out = qs(folder->path()) + "/game.nes";
        answer = out;
        auto tab = std::make_unique<MainTab>();
        tab->settings->setPrgSizeBytes(32768);
        tab->settings->setChrSizeBytes(8192);
        tab->dumpButton->click();
        QVERIFY(tab->worker->isRunning());
        QElapsedTimer timer;
        timer.start();
        tab.reset();
        QVERIFY(timer.elapsed() < 3000);
        QVERIFY(!QFileInfo::exists(out));
        QCOMPARE(QDir(qs(folder->path())).entryList({"game.nes*"}, QDir::Files), QStringList());
    }

    void aClickRightAfterTheEndStartsTheNextJob()
    {
        std::vector<uint8_t> prg = testsupport::patternBytes(16384, 6);
        auto reader = apptest::nromReader(prg, {}, 8192);
        apptest::DriveF drive(reader);
        answer = qs(folder->path()) + "/first.sav";
        MainTab tab;
        tab.settings->setRamSizeBytes(8192);
        tab.readRamButton->click();
        // Idle again as soon as error() arrives; the thread may still be leaving run().
        QTRY_VERIFY_WITH_TIMEOUT(buttonsIdle(tab), 30000);
        QCOMPARE(tab.progressBar->value(), 1);
        answer = qs(folder->path()) + "/second.sav";
        tab.readRamButton->click();
        QCOMPARE(tab.progressBar->value(), 0);  // the new job starts from an empty bar
        waitForTheEnd(tab);
        QCOMPARE(consoleLines(tab.console).count(">Success!"), 2);
        QCOMPARE(testsupport::readAll(qs(folder->path()).toStdString() + "/second.sav").size(), size_t{8192});
    }

    // The shipped NROM script on the flash NROM, whose erases take 1.5 s: the bar is busy and
    // counts the seconds while the program waits for each erase.
    void aFlashShowsItsEraseWaitsOnTheBar()
    {
        QDir().mkpath(qs(folder->path()) + "/mapper/family");
        for (const char* script : {"0.nut", "family/sizes.nut"}) {
            QFile::remove(qs(folder->path()) + "/mapper/" + script);
            QVERIFY(QFile::copy(QStringLiteral(CARTOVEX_SHIPPED_SCRIPTS "/") + script,
                                qs(folder->path()) + "/mapper/" + script));
        }
        const std::vector<uint8_t> prg = testsupport::patternBytes(32768, 7);
        const std::vector<uint8_t> chr = testsupport::patternBytes(8192, 8);
        QVERIFY(testsupport::writeAll(folder->file("game.nes"), testsupport::inesImage(prg, chr, 0x01)));
        auto reader = std::make_shared<devsim::VirtualReader>(
            std::make_unique<devsim::FlashNromBoard>(devsim::steadyClock(), 1500));
        auto& flash = static_cast<devsim::FlashNromBoard&>(reader->board());
        apptest::DriveF drive(reader);
        answer = qs(folder->path()) + "/game.nes";
        MainTab tab;
        tab.flashButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(tab.progressBar->maximum(), 0, 10000);
        QCOMPARE(tab.progressBar->minimum(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(tab.progressBar->text(), QStringLiteral("Erasing... 1 s"), 10000);
        waitForTheEnd(tab);
        QVERIFY(newLines(tab).contains(">Success!"));
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.progressBar->value(), 1);
        QVERIFY(flash.prgChip().contents() == prg);
        QVERIFY(flash.chrChip().contents() == chr);
    }
};

QTEST_MAIN(JobCommandsTest)
#include "job_commands_test.moc"
