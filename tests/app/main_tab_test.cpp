// The FC tab's shell and "Info": start state, the end of a job in the console, and identification
// of cartridges on the virtual reader.
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/console.h"
#include "session/identification.h"
#include "session/identification_run.h"
#include "script/script_process.h"
#include "app/main_tab.h"
#include "app/settings.h"
#include "app_test_support.h"
#include "devsim/nrom.h"
#include "jobs/famicom_thread.h"

using apptest::consoleLines;

namespace {

const QStringList kStartLines = {QStringLiteral("Velkor Driver Series for FC/NES 3.0 started."), QStringLiteral("<hr>")};

// What the console gained since it held `before` lines.
QStringList newLines(const MainTab& tab, int before)
{
    return consoleLines(tab.console).mid(before);
}

bool buttonsIdle(const MainTab& tab)
{
    return tab.infoButton->isEnabled() && tab.dumpButton->isEnabled() && tab.readRamButton->isEnabled() &&
           tab.flashButton->isEnabled() && tab.writeRamButton->isEnabled() && !tab.cancelButton->isEnabled();
}

enum class Slot { Empty, NoCommandFile, FirstReadShort, SecondReadShort, Flickering, Blank, ProbeCrc, AllZero };

std::unique_ptr<apptest::DriveF> insert(Slot slot, uint32_t crc)
{
    using apptest::DriveF;
    switch (slot) {
    case Slot::Empty:
        return std::make_unique<DriveF>();
    case Slot::NoCommandFile: {
        auto reader = apptest::nromReader(std::vector<uint8_t>(32768, 0));
        reader->setCommandFileFailing(true);
        return std::make_unique<DriveF>(reader);
    }
    case Slot::FirstReadShort:
    case Slot::SecondReadShort:
        return std::make_unique<DriveF>(std::make_shared<apptest::FadingReader>(
            apptest::nromReader(std::vector<uint8_t>(32768, 0)), slot == Slot::FirstReadShort ? 0 : 1));
    case Slot::Flickering:
        return std::make_unique<DriveF>(
            std::make_shared<devsim::VirtualReader>(std::make_unique<apptest::FlickeringBoard>()));
    case Slot::Blank:
        return std::make_unique<DriveF>(apptest::nromReader(std::vector<uint8_t>(32768, 0xFF)));
    case Slot::ProbeCrc:
        return std::make_unique<DriveF>(apptest::nromReader(apptest::prgWithProbeCrc(crc)));
    case Slot::AllZero:
        return std::make_unique<DriveF>(apptest::nromReader(std::vector<uint8_t>(32768, 0)));
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Slot)

class MainTabTest : public QObject {
    Q_OBJECT

private slots:
    void startsIdleWithTheStartMessage()
    {
        MainTab tab;
        QCOMPARE(consoleLines(tab.console), kStartLines);
        QVERIFY(buttonsIdle(tab));
        QCOMPARE(tab.progressBar->minimum(), 0);
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.progressBar->value(), 0);
        QVERIFY(tab.console->isReadOnly());
        QCOMPARE(tab.console->palette().color(QPalette::Inactive, QPalette::Base), QColor(112, 146, 190));
        QCOMPARE(tab.infoButton->toolTip(), QStringLiteral("Show cartridge information!"));
        QVERIFY(tab.cancelButton->toolTip().isEmpty());
        QVERIFY(!tab.worker->isRunning());
    }

    void busyAndIdleSwapTheButtons()
    {
        MainTab tab;
        tab.setEnabledButtons(false);
        for (QPushButton* button : {tab.infoButton, tab.dumpButton, tab.readRamButton, tab.flashButton, tab.writeRamButton})
            QVERIFY(!button->isEnabled());
        QVERIFY(tab.cancelButton->isEnabled());
        tab.setEnabledButtons(true);
        QVERIFY(buttonsIdle(tab));
    }

    void printErrorClosesAJob_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("progress");  // of 1: a finished job leaves the bar full
        QTest::newRow("failure") << 0 << QStringList{">Operation failure.", "<hr>"} << 0;
        QTest::newRow("success") << 1 << QStringList{">Success!", "<hr>"} << 1;
        QTest::newRow("neither") << 7 << QStringList{"<hr>"} << 0;
    }

    void printErrorClosesAJob()
    {
        QFETCH(int, err);
        QFETCH(QStringList, lines);
        QFETCH(int, progress);
        MainTab tab;
        tab.setEnabledButtons(false);
        tab.setProgress(5, 9);
        tab.print_error(err);
        QCOMPARE(newLines(tab, kStartLines.size()), lines);
        QVERIFY(buttonsIdle(tab));
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.progressBar->value(), progress);
    }

    // A maximum of 0 is a flash erase: the bar is busy and counts its seconds.
    void theBarShowsAnEraseWaitAndThenProgressAgain()
    {
        MainTab tab;
        tab.setProgress(0, 0);
        QCOMPARE(tab.progressBar->minimum(), 0);
        QCOMPARE(tab.progressBar->maximum(), 0);
        QCOMPARE(tab.progressBar->text(), QStringLiteral("Erasing... 0 s"));
        tab.setProgress(12, 0);
        QCOMPARE(tab.progressBar->text(), QStringLiteral("Erasing... 12 s"));
        tab.setProgress(50, 200);
        QCOMPARE(tab.progressBar->maximum(), 200);
        QCOMPARE(tab.progressBar->value(), 50);
        QCOMPARE(tab.progressBar->text(), QStringLiteral("25%"));
    }

    void identificationFailuresLeaveTheSettingsAlone_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<uint>("crc");
        QTest::addColumn<QStringList>("lines");
        // Every outcome ends with a rule, so that the next command's lines stand apart.
        QTest::newRow("no reader") << Slot::Empty << 0u
                                   << QStringList{"Can not open FC Vedori.",
                                                  "Check that the reader is plugged in and shows up as a removable "
                                                  "drive, then try again.",
                                                  "<hr>"};
        QTest::newRow("command file refused")
            << Slot::NoCommandFile << 0u << QStringList{"Initialize device error.", "<hr>"};
        QTest::newRow("first read short") << Slot::FirstReadShort << 0u << QStringList{"Read cartridge error.", "<hr>"};
        QTest::newRow("second read short")
            << Slot::SecondReadShort << 0u << QStringList{"Read cartridge error.", "<hr>"};
        QTest::newRow("reads differ") << Slot::Flickering << 0u
                                      << QStringList{"The cassette is unstable, try to re-plug.", "<hr>"};
        QTest::newRow("all bits set") << Slot::Blank << 0u
                                      << QStringList{"Find black Cartridge.",
                                                     "Also maybe it's broken or not insert a cartrigde.",
                                                     "Every byte read as $FF, as from an empty slot or an erased flash "
                                                     "cartridge: seat the cartridge firmly and try again.",
                                                     "<hr>"};
        // A cartridge the database does not know puts the settings back: unknown_cartridge_test.cpp.
    }

    void identificationFailuresLeaveTheSettingsAlone()
    {
        QFETCH(Slot, slot);
        QFETCH(uint, crc);
        QFETCH(QStringList, lines);
        const auto drive = insert(slot, crc);
        MainTab tab;
        tab.settings->setMmcTypeNumber(7);
        tab.settings->setRamSizeBytes(8192);
        QVERIFY(apptest::pressInfo(tab));
        QCOMPARE(newLines(tab, kStartLines.size()), lines);
        QCOMPARE(tab.settings->getMmcType(), 7);
        QCOMPARE(tab.settings->getMirType(), 3);
        QCOMPARE(tab.settings->getPrgSize(), 16384);
        QCOMPARE(tab.settings->getChrSize(), 0);
        QCOMPARE(tab.settings->getRamSize(), 8192);
        QCOMPARE(tab.settings->getPrgCRC(), 0);
        QVERIFY(buttonsIdle(tab));
    }

    void knownCartridgesFillTheSettings_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<uint>("crc");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("combos");
        QTest::addColumn<QList<int>>("values");  // mapper, mirroring, PRG, CHR, RAM, PRG CRC
        QTest::newRow("Donkey Kong")
            << Slot::ProbeCrc << 0xA121D339u
            << QStringList{"Title: Donkey Kong (Japan)", "Description: ドンキーコング [V1.0]", "Publisher: 任天堂",
                           "Year: 1983/7/15", "PRG Size: 16KB", "CHR Size: 8KB", "<hr>"}
            << QStringList{"0", "HORIZONTAL", "16 K", "8 K", "NONE"}
            << QList<int>{0, 1, 16384, 8192, 0, 0x06D1A012};
        QTest::newRow("Dragon Quest IV")
            << Slot::ProbeCrc << 0x689842E4u
            << QStringList{"Title: Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)",
                           "Description: ドラゴンクエストⅣ 導かれし者たち [V1.1]", "Publisher: エニックス",
                           "Year: 1990/2/11", "PRG Size: 512KB", "CHR Size: 0KB", "<hr>"}
            << QStringList{"1", "AUTO", "512 K", "NONE", "8K"} << QList<int>{1, 3, 524288, 0, 8192, 0x0794F2A5};
        QTest::newRow("all zero: the first row of its key")
            << Slot::AllZero << 0u
            << QStringList{"Title: 1991 Du Ma Racing (Asia) (Unl)", "Description: 1991 Du Ma Racing (Tw)",
                           "Publisher: Super Mega", "Year: 1991/?\?/?\?", "PRG Size: 32KB", "CHR Size: 32KB", "<hr>"}
            << QStringList{"172", "AUTO", "32 K", "32 K", "NONE"}
            << QList<int>{172, 3, 32768, 32768, 0, 0x3458C352};
    }

    void knownCartridgesFillTheSettings()
    {
        QFETCH(Slot, slot);
        QFETCH(uint, crc);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, combos);
        QFETCH(QList<int>, values);
        const auto drive = insert(slot, crc);
        MainTab tab;
        tab.settings->setRamSizeBytes(32768);
        QVERIFY(apptest::pressInfo(tab));

        const QStringList got = newLines(tab, kStartLines.size());
        // The heading starts with a line break, so it stands below an empty line.
        QCOMPARE(got.mid(0, 2), (QStringList{QString(), "--Cartridge information--"}));
        QCOMPARE(got.mid(2), lines);
        Settings& box = *tab.settings;
        QCOMPARE((QStringList{box.mmcCombo->currentText(), box.mirCombo->currentText(), box.prgCombo->currentText(),
                              box.chrCombo->currentText(), box.ramCombo->currentText()}),
                 combos);
        QCOMPARE((QList<int>{box.getMmcType(), box.getMirType(), box.getPrgSize(), box.getChrSize(),
                             box.getRamSize(), box.getPrgCRC()}),
                 values);
    }

    // The reader's data window stops answering: the window keeps running, and Info gives up after
    // the silence limit, says so, and leaves the reader to be found again.
    void infoOnAReaderThatStopsAnswering()
    {
        setIdentificationSilenceLimitMs(500);
        auto reader = apptest::nromReader(std::vector<uint8_t>(32768, 0xFF));
        reader->setDataWindowStalled(true);
        apptest::DriveF drive(reader);
        MainTab tab;
        tab.settings->setMmcTypeNumber(7);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(20);

        tab.infoButton->click();
        for (QPushButton* button : {tab.infoButton, tab.dumpButton, tab.readRamButton, tab.flashButton, tab.writeRamButton})
            QVERIFY(!button->isEnabled());
        QVERIFY(tab.cancelButton->isEnabled());
        QCOMPARE(tab.progressBar->maximum(), 0);
        // Busy, but not an erase: nothing to count.
        QCOMPARE(tab.progressBar->text(), QString());
        QTRY_COMPARE(reader->stalledReads(), 1);
        QVERIFY(QTest::qWaitFor([&tab] { return !tab.jobRunning(); }, 10000));
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QCOMPARE(newLines(tab, kStartLines.size()),
                 (QStringList{"The reader stopped answering; unplug it and plug it in again, then press Info.", "<hr>"}));
        QVERIFY(buttonsIdle(tab));
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.settings->getMmcType(), 7);

        // Plugged in again, it answers the next Info; the thread given up goes when its read does.
        reader->setDataWindowStalled(false);
        const int before = consoleLines(tab.console).size();
        QVERIFY(apptest::pressInfo(tab));
        QCOMPARE(newLines(tab, before).value(0), QStringLiteral("Find black Cartridge."));
        QVERIFY(tab.stopJob());
        setIdentificationSilenceLimitMs(script::kDefaultSilenceLimitMs);
    }

    void cancelStopsInfoAtItsNextDeviceAccess()
    {
        // Each read of the data window takes 300 ms; Cancel comes during the first.
        apptest::DriveF drive(
            std::make_shared<apptest::FadingReader>(apptest::nromReader(std::vector<uint8_t>(32768, 0)), 1000, 300));
        MainTab tab;
        tab.settings->setMmcTypeNumber(7);
        tab.infoButton->click();
        QTest::qWait(100);
        tab.cancelButton->click();
        QVERIFY(QTest::qWaitFor([&tab] { return !tab.jobRunning(); }, 10000));
        QCOMPARE(newLines(tab, kStartLines.size()),
                 (QStringList{"Info was cancelled; the settings were left as they were.", "<hr>"}));
        QVERIFY(buttonsIdle(tab));
        QCOMPARE(tab.settings->getMmcType(), 7);

        // The cancel is not left standing for the next Info, which also finds the reader free.
        const int before = consoleLines(tab.console).size();
        QVERIFY(apptest::pressInfo(tab));
        QVERIFY2(newLines(tab, before).contains("Title: 1991 Du Ma Racing (Asia) (Unl)"),
                 qPrintable(newLines(tab, before).join(" | ")));
        QCOMPARE(tab.settings->getMmcType(), 172);
    }

    void saveRamSizeComesFromTheNote_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("bytes");
        QTest::newRow("none") << "-" << 0;
        QTest::newRow("8 KB") << "SRAM 8KB" << 8192;
        QTest::newRow("16 KB") << "SRAM 16KB" << 16384;
        QTest::newRow("32 KB") << "SRAM 32KB" << 32768;
        QTest::newRow("2 KB rounds up to the smallest choice") << "SRAM 2KB" << 8192;
        QTest::newRow("EEPROM") << "EEP 1Kb" << 8192;
        QTest::newRow("unknown") << "??" << 8192;
        QTest::newRow("16 KB with more after it") << "SRAM 16KB+" << 8192;
    }

    void saveRamSizeComesFromTheNote()
    {
        QFETCH(QString, note);
        QFETCH(int, bytes);
        QCOMPARE(saveRamSizeFromNote(reinterpret_cast<const char16_t*>(note.utf16())), bytes);
        QCOMPARE(saveRamSizeFromNote(nullptr), 0);
    }
};

QTEST_MAIN(MainTabTest)
#include "main_tab_test.moc"
