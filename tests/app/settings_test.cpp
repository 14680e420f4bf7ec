// The settings box: its start state, what the user's choices store and what the selectors accept.
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QtTest>

#include "app/settings.h"
#include "session/program_folder.h"
#include "support/temp_dir.h"

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheFirstRowOfEveryCombo()
    {
        Settings box;
        QCOMPARE(box.title(), QStringLiteral("Settings"));
        QCOMPARE(box.mmcCombo->count(), 256);
        QCOMPARE(box.mmcCombo->itemText(255), QStringLiteral("255"));
        QCOMPARE(box.mmcCombo->currentText(), QStringLiteral("0"));
        QCOMPARE(box.mirCombo->currentText(), QStringLiteral("AUTO"));
        QCOMPARE(box.prgCombo->currentText(), QStringLiteral("16 K"));
        QCOMPARE(box.chrCombo->currentText(), QStringLiteral("NONE"));
        QCOMPARE(box.ramCombo->currentText(), QStringLiteral("NONE"));
        QVERIFY(!box.oldAdapterCheck->isChecked());
        QCOMPARE(box.getMmcType(), 0);
        QCOMPARE(box.getMirType(), 3);
        QCOMPARE(box.getPrgSize(), 16384);
        QCOMPARE(box.getChrSize(), 0);
        QCOMPARE(box.getRamSize(), 0);
        QCOMPARE(box.getCheckType(), false);
        QCOMPARE(box.getPrgCRC(), 0);
    }

    void userChoicesStoreTheRowValue_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::newRow("mapper 69") << "mmc" << "69" << 69;
        QTest::newRow("vertical is 0") << "mir" << "VERTICAL" << 0;
        QTest::newRow("4-screen is 4") << "mir" << "4-SCREEN" << 4;
        QTest::newRow("horizontal is 1") << "mir" << "HORIZONTAL" << 1;
        QTest::newRow("PRG 2048 K") << "prg" << "2048 K" << 2097152;
        QTest::newRow("CHR none is 0") << "chr" << "NONE" << 0;
        QTest::newRow("CHR 128 K") << "chr" << "128 K" << 131072;
        QTest::newRow("RAM 32K") << "ram" << "32K" << 32768;
    }

    void userChoicesStoreTheRowValue()
    {
        QFETCH(QString, combo);
        QFETCH(QString, text);
        QFETCH(int, stored);
        Settings box;
        // A choice away from the start row first, so that choosing "NONE" is a real change.
        box.chrCombo->setCurrentIndex(3);
        emit box.chrCombo->activated(3);
        QComboBox* widget = combo == "mmc"   ? box.mmcCombo
                            : combo == "mir" ? box.mirCombo
                            : combo == "prg" ? box.prgCombo
                            : combo == "chr" ? box.chrCombo
                                             : box.ramCombo;
        const int row = widget->findText(text);
        QVERIFY(row >= 0);
        widget->setCurrentIndex(row);
        emit widget->activated(row);
        const int value = combo == "mmc"   ? box.getMmcType()
                          : combo == "mir" ? box.getMirType()
                          : combo == "prg" ? box.getPrgSize()
                          : combo == "chr" ? box.getChrSize()
                                           : box.getRamSize();
        QCOMPARE(value, stored);
    }

    void theCheckBoxStoresItsState()
    {
        Settings box;
        box.oldAdapterCheck->setChecked(true);
        QCOMPARE(box.getCheckType(), true);
        box.oldAdapterCheck->setChecked(false);
        QCOMPARE(box.getCheckType(), false);
    }

    // Off by default; a tick goes to the jobs and is there again in the next box (the next run).
    void theNes2HeaderChoiceIsRemembered()
    {
        {
            Settings box;
            QVERIFY(!box.nes2Check->isChecked());
            QVERIFY(!box.values().nes2Header);
            box.nes2Check->setChecked(true);
            QVERIFY(box.values().nes2Header);
        }
        {
            Settings box;
            QVERIFY(box.nes2Check->isChecked());
            QVERIFY(box.values().nes2Header);
            box.nes2Check->setChecked(false);
        }
        Settings box;
        QVERIFY(!box.values().nes2Header);
    }

    void selectorsMoveTheComboAndStoreTheValue()
    {
        Settings box;
        box.setMmcTypeNumber(255);
        box.setMirTypeCode(4);
        box.setPrgSizeBytes(524288);
        box.setChrSizeBytes(8192);
        box.setRamSizeBytes(16384);
        QCOMPARE(box.mmcCombo->currentText(), QStringLiteral("255"));
        QCOMPARE(box.mirCombo->currentText(), QStringLiteral("4-SCREEN"));
        QCOMPARE(box.prgCombo->currentText(), QStringLiteral("512 K"));
        QCOMPARE(box.chrCombo->currentText(), QStringLiteral("8 K"));
        QCOMPARE(box.ramCombo->currentText(), QStringLiteral("16K"));
        QCOMPARE(box.getMmcType(), 255);
        QCOMPARE(box.getMirType(), 4);
        QCOMPARE(box.getPrgSize(), 524288);
        QCOMPARE(box.getChrSize(), 8192);
        QCOMPARE(box.getRamSize(), 16384);
    }

    void selectorsIgnoreValuesWithoutARow()
    {
        Settings box;
        box.setMirTypeCode(1);
        box.setRamSizeBytes(8192);
        box.setPrgSizeBytes(32768);
        box.setChrSizeBytes(16384);

        box.setMirTypeCode(2);
        box.setRamSizeBytes(4096);
        box.setPrgSizeBytes(147456);
        box.setChrSizeBytes(4096);
        box.setMmcTypeNumber(256);
        box.setMmcTypeNumber(-1);

        QCOMPARE(box.mirCombo->currentText(), QStringLiteral("HORIZONTAL"));
        QCOMPARE(box.getMirType(), 1);
        QCOMPARE(box.ramCombo->currentText(), QStringLiteral("8K"));
        QCOMPARE(box.getRamSize(), 8192);
        QCOMPARE(box.prgCombo->currentText(), QStringLiteral("32 K"));
        QCOMPARE(box.getPrgSize(), 32768);
        QCOMPARE(box.chrCombo->currentText(), QStringLiteral("16 K"));
        QCOMPARE(box.getChrSize(), 16384);
        QCOMPARE(box.getMmcType(), 0);
        QCOMPARE(box.mmcCombo->currentText(), QStringLiteral("0"));
    }

    // The scripts are those in the folder when the box is made, named as a job names them.
    void mapperItemsNameTheirBoardsAndMarkTheirScripts()
    {
        testsupport::TempDir folder;
        const std::string mapper = folder.makeDir("mapper");
        for (const char* name : {"4.nut", "07.nut", "251.nut"})
            QVERIFY(testsupport::writeAll(mapper + "/" + name, {'/', '/'}));
        folder.makeDir("mapper/30.nut");  // a folder, not a script
        setProgramFolderForTesting(QString::fromStdString(folder.path()));
        Settings box;
        setProgramFolderForTesting({});

        const auto tip = [&box](int n) { return box.mmcCombo->itemData(n, Qt::ToolTipRole).toString(); };
        const auto bold = [&box](int n) {
            const QVariant font = box.mmcCombo->itemData(n, Qt::FontRole);
            return font.isValid() && font.value<QFont>().bold();
        };
        QCOMPARE(tip(4), QStringLiteral("TxROM (MMC3), HKROM (MMC6)\nHas a mapper script"));
        QVERIFY(bold(4));
        QCOMPARE(tip(251), QStringLiteral("Has a mapper script"));  // no board name known
        QVERIFY(bold(251));
        QCOMPARE(tip(7), QStringLiteral("AxROM: ANROM, AMROM, AOROM\nNo mapper script yet"));
        QVERIFY(!bold(7));
        QCOMPARE(tip(30), QStringLiteral("UNROM 512\nNo mapper script yet"));
        QVERIFY(!bold(30));
        QCOMPARE(tip(255), QStringLiteral("No mapper script yet"));
        for (int n = 0; n <= 255; ++n) {
            QCOMPARE(box.mmcCombo->itemText(n), QString::number(n));
            QCOMPARE(bold(n), n == 4 || n == 251);
        }
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
