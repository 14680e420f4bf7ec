// Read RAM and Write RAM on a cartridge without save RAM: a read keeps its file and warns after
// ">Success!"; a write writes nothing and asks, and writes only on a yes. A cartridge with save RAM
// is written without a question.
#include <cstring>

#include <QtTest>

#include "app/console.h"
#include "app/file_dialogs.h"
#include "app/main_tab.h"
#include "app/settings.h"
#include "app_test_support.h"
#include "device/command_sector.h"
#include "devsim/nrom.h"
#include "jobs/famicom_thread.h"
#include "session/program_folder.h"
#include "support/save_ram_writes.h"
#include "support/temp_dir.h"

using apptest::consoleLines;
using apptest::QuestionAnswerer;

namespace {

const char* const kNromScript = "function cpu_dump(d, size, crc) { cpu_read(d, 0x8000, size); }\n"
                                "function ram_dump(d, size, unused) { ram_read_write(d, 0x6000, size); }\n";

const QString kWarning = "This save reads the way a cartridge without save RAM does (one value throughout, or open bus): "
                         "check that this cartridge has a battery save before you rely on the file.";
const QString kRefused =
    "The save RAM reads the way a cartridge without one does (one value throughout, or open bus); nothing was written.";
const QString kQuestion = "This cartridge may have no save RAM: it reads the way a cartridge without one does (one value "
                          "throughout, or open bus), though a cleared save reads so too. Write anyway?";

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

bool buttonsIdle(const MainTab& tab)
{
    return tab.writeRamButton->isEnabled() && !tab.cancelButton->isEnabled();
}

} // namespace

class SaveRamCheckTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempDir> folder;
    QString saveFile;
    const std::vector<uint8_t> save = testsupport::patternBytes(8192, 12);

    // Lines since the start message and its rule.
    static QStringList newLines(const MainTab& tab) { return consoleLines(tab.console).mid(2); }

private slots:
    void init()
    {
        folder = std::make_unique<testsupport::TempDir>();
        folder->makeDir("mapper");
        QVERIFY(testsupport::writeAll(folder->file("mapper/0.nut"),
                                      std::vector<uint8_t>(kNromScript, kNromScript + strlen(kNromScript))));
        QVERIFY(testsupport::writeAll(folder->file("in.sav"), save));
        setProgramFolderForTesting(qs(folder->path()));
        saveFile = qs(folder->file("in.sav"));
        setFileDialogAnswerForTesting([this](FileDialogKind, const QString&, const QString&) { return saveFile; });
    }

    void cleanup()
    {
        setFileDialogAnswerForTesting({});
        setProgramFolderForTesting({});
        folder.reset();
    }

    void aReadKeepsWhatTheCartridgeShowedAndWarns()
    {
        apptest::DriveF drive(apptest::nromReader(testsupport::patternBytes(32768, 1)));
        saveFile = qs(folder->file("out.sav"));
        MainTab tab;
        tab.settings->setRamSizeBytes(8192);
        tab.readRamButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(buttonsIdle(tab), 30000);
        QCOMPARE(newLines(tab), (QStringList{"Reading save to file:", saveFile, "Start read SRAM...",
                                             "SRAM read finish.", ">Success!", kWarning, "<hr>"}));
        // Open bus: each byte the high byte of its address.
        std::vector<uint8_t> openBus(8192);
        for (size_t i = 0; i < openBus.size(); ++i)
            openBus[i] = static_cast<uint8_t>(0x60 + (i >> 8));
        QVERIFY(testsupport::readAll(saveFile.toStdString()) == openBus);
    }

    void aWriteAsksFirstAndWritesOnlyOnYes_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void aWriteAsksFirstAndWritesOnlyOnYes()
    {
        QFETCH(bool, agree);
        auto reader = apptest::nromReader(testsupport::patternBytes(32768, 1));
        apptest::DriveF drive(reader);
        MainTab tab;
        tab.settings->setRamSizeBytes(8192);
        QuestionAnswerer seen(agree ? QMessageBox::Yes : QMessageBox::No);
        tab.writeRamButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(seen.shown, 30000);
        QCOMPARE(seen.text, kQuestion);
        QCOMPARE(seen.defaultButton, QMessageBox::No);
        QCOMPARE(seen.escapeButton, QMessageBox::No);

        const QStringList refused{"Writing save to cartridge from file:", saveFile, "Start read SRAM...",
                                  "SRAM read finish.", kRefused, ">Operation failure.", "<hr>"};
        if (!agree) {
            QVERIFY(buttonsIdle(tab));
            QCOMPARE(newLines(tab), refused);
            QVERIFY(testsupport::saveRamWrites(*reader).empty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(buttonsIdle(tab) && consoleLines(tab.console).contains(">Success!"), 30000);
        const QStringList written{"Writing save to cartridge from file:", saveFile, "Start write SRAM...",
                                  "SRAM write finish.", ">Success!", "<hr>"};
        QCOMPARE(newLines(tab), refused + written);
        QVERIFY(testsupport::saveRamWrites(*reader) == save);
    }

    void aCartridgeWithSaveRamIsWrittenWithoutAQuestion()
    {
        auto reader = apptest::nromReader(testsupport::patternBytes(32768, 1), {}, 8192);
        apptest::DriveF drive(reader);
        MainTab tab;
        tab.settings->setRamSizeBytes(8192);
        QuestionAnswerer seen(QMessageBox::No);
        tab.writeRamButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(buttonsIdle(tab), 30000);
        QVERIFY(tab.worker->wait(5000));
        QCoreApplication::processEvents();
        QVERIFY(!seen.shown);
        QCOMPARE(newLines(tab), (QStringList{"Writing save to cartridge from file:", saveFile, "Start read SRAM...",
                                             "SRAM read finish.", "Start write SRAM...", "SRAM write finish.",
                                             ">Success!", "<hr>"}));
        QVERIFY(reader->boardAs<devsim::NromBoard>().workRam().bytes() == save);
    }
};

QTEST_MAIN(SaveRamCheckTest)
#include "save_ram_check_test.moc"
