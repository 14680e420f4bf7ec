// "Info" after another cartridge: a cartridge the database does not know puts the settings box back
// at its start values and says so; a read that fails leaves the box as the last cartridge left it.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "app/console.h"
#include "app/main_tab.h"
#include "app/settings.h"
#include "app_test_support.h"

using apptest::consoleLines;

namespace {

enum class Slot { Empty, FirstReadShort, Flickering, Blank };

std::unique_ptr<apptest::DriveF> insert(Slot slot)
{
    using apptest::DriveF;
    switch (slot) {
    case Slot::Empty:
        return std::make_unique<DriveF>();
    case Slot::FirstReadShort:
        return std::make_unique<DriveF>(
            std::make_shared<apptest::FadingReader>(apptest::nromReader(std::vector<uint8_t>(32768, 0)), 0));
    case Slot::Flickering:
        return std::make_unique<DriveF>(
            std::make_shared<devsim::VirtualReader>(std::make_unique<apptest::FlickeringBoard>()));
    case Slot::Blank:
        return std::make_unique<DriveF>(apptest::nromReader(std::vector<uint8_t>(32768, 0xFF)));
    }
    return nullptr;
}

// What the box shows and holds: the five combos, then mapper, mirroring, PRG, CHR, RAM, PRG CRC.
QStringList combos(const Settings& box)
{
    return {box.mmcCombo->currentText(), box.mirCombo->currentText(), box.prgCombo->currentText(),
            box.chrCombo->currentText(), box.ramCombo->currentText()};
}

QList<int> values(Settings& box)
{
    return {box.getMmcType(), box.getMirType(), box.getPrgSize(), box.getChrSize(), box.getRamSize(),
            box.getPrgCRC()};
}

// Dragon Quest IV (Rev A): mapper 1, PRG 512 K, no CHR ROM, mirroring auto, 8 KB of save RAM.
constexpr uint32_t kDragonQuestProbe = 0x689842E4;
const QStringList kDragonQuestCombos = {"1", "AUTO", "512 K", "NONE", "8K"};
const QList<int> kDragonQuestValues = {1, 3, 524288, 0, 8192, 0x0794F2A5};

// Info on a known cartridge, so that the box holds its settings; whether it does.
bool infoOnDragonQuest(MainTab& tab)
{
    apptest::DriveF drive(apptest::nromReader(apptest::prgWithProbeCrc(kDragonQuestProbe)));
    apptest::pressInfo(tab);
    return values(*tab.settings) == kDragonQuestValues;
}

} // namespace

Q_DECLARE_METATYPE(Slot)

class UnknownCartridgeTest : public QObject {
    Q_OBJECT

private slots:
    void anUnknownCartridgePutsTheSettingsBackAtTheStart_data()
    {
        QTest::addColumn<uint>("crc");
        QTest::addColumn<QString>("debug");
        QTest::newRow("CRC without leading zeros") << 0x0000ABCDu << "Debug information: abcd";
        QTest::newRow("top bit set") << 0xF00DCAFEu << "Debug information: f00dcafe";
    }

    void anUnknownCartridgePutsTheSettingsBackAtTheStart()
    {
        QFETCH(uint, crc);
        QFETCH(QString, debug);
        MainTab tab;
        tab.settings->oldAdapterCheck->setChecked(true);
        QVERIFY(infoOnDragonQuest(tab));
        const int before = consoleLines(tab.console).size();

        apptest::DriveF drive(apptest::nromReader(apptest::prgWithProbeCrc(crc)));
        QVERIFY(apptest::pressInfo(tab));
        const QStringList lines = consoleLines(tab.console).mid(before);
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{"Cartridge information is not in built-in database.", "Try manual-setting and dump.",
                              "The settings are back at their start values; set the mapper and sizes for this "
                              "cartridge before you dump.",
                              debug,
                              "That is the CRC-32 of CPU $E000-$FFFF, the key by which the database knows a "
                              "cartridge; give it when you report this cartridge."}));
        // Then what the search by reading tried, every shipped board but NROM, and which boards only
        // in part.
        QVERIFY2(lines.size() == 8, qPrintable(lines.join('\n')));
        QVERIFY2(lines[5].startsWith("Boards tried, by mapper: 1, 4, 2, 3, "), qPrintable(lines[5]));
        QVERIFY2(lines[6].startsWith("Tried only in part") && lines[6].contains("mapper 16, 5, "), qPrintable(lines[6]));
        QCOMPARE(lines[7], QString("<hr>"));
        // As a new window shows them; the old adapter belongs to the reader and stays.
        const Settings fresh;
        QCOMPARE(combos(*tab.settings), combos(fresh));
        QCOMPARE(combos(*tab.settings), (QStringList{"0", "AUTO", "16 K", "NONE", "NONE"}));
        QCOMPARE(values(*tab.settings), (QList<int>{0, 3, 16384, 0, 0, 0}));
        QVERIFY(tab.settings->oldAdapterCheck->isChecked());
        QVERIFY(tab.settings->getCheckType());
    }

    void aFailedReadLeavesTheLastCartridgesSettings_data()
    {
        QTest::addColumn<Slot>("slot");
        // The whole of each outcome's lines is main_tab_test's subject; here only which one it was.
        QTest::addColumn<QString>("line");
        QTest::newRow("no reader") << Slot::Empty << "Can not open FC Vedori.";
        QTest::newRow("read short") << Slot::FirstReadShort << "Read cartridge error.";
        QTest::newRow("reads differ") << Slot::Flickering << "The cassette is unstable, try to re-plug.";
        QTest::newRow("all bits set") << Slot::Blank << "Find black Cartridge.";
    }

    void aFailedReadLeavesTheLastCartridgesSettings()
    {
        QFETCH(Slot, slot);
        QFETCH(QString, line);
        MainTab tab;
        QVERIFY(infoOnDragonQuest(tab));
        const int before = consoleLines(tab.console).size();

        const auto drive = insert(slot);
        QVERIFY(apptest::pressInfo(tab));
        QCOMPARE(consoleLines(tab.console).value(before), line);
        QCOMPARE(combos(*tab.settings), kDragonQuestCombos);
        QCOMPARE(values(*tab.settings), kDragonQuestValues);
    }
};

QTEST_MAIN(UnknownCartridgeTest)
#include "unknown_cartridge_test.moc"
