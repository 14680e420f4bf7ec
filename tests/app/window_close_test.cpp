// Closing the main window: during a job Escape and the close button ask first, and a yes cancels
// the job before the window goes; without a job both close at once.
#include <atomic>
#include <chrono>
#include <thread>

#include <strings.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "app/console.h"
#include "app/main_tab.h"
#include "app/settings.h"
#include "app/tab_dialog.h"
#include "app_test_support.h"
#include "device/device_link.h"
#include "jobs/famicom_thread.h"
#include "session/program_folder.h"
#include "support/temp_dir.h"

using apptest::consoleLines;
using apptest::QuestionAnswerer;

namespace {

const char* const kNromScript = "function cpu_dump(d, size, crc) { cpu_read(d, 0x8000, size); }\n";
// Reads PRG in small pieces: one device access each, so that a slow reader makes a long job that
// a cancel still stops at once.
const char* const kSlowNromScript =
    "function cpu_dump(d, size, crc) { for (local a = 0; a < size; a += 64) cpu_read(d, 0x8000 + a, 64); }\n";

// Escape where the user most likely has the focus, or the window's close button.
void closeBy(const QString& how, TabDialog& dialog, MainTab& tab)
{
    if (how == "Escape")
        QTest::keyClick(tab.console, Qt::Key_Escape);
    else
        dialog.close();
}

// Passes everything on to a reader, and notes when the job's script first reads the data window.
// The worker only writes commands before it forks the script's process, so that is later.
class ScriptWatch : public platform::VirtualVolume {
public:
    explicit ScriptWatch(std::shared_ptr<platform::VirtualVolume> inner) : inner_(std::move(inner)) {}

    bool hasFile(const std::string& name) const override { return inner_->hasFile(name); }
    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        if (std::this_thread::get_id() != windowThread_ && strcasecmp(name.c_str(), device::kDataWindow) == 0)
            scriptReading.store(true);
        return inner_->readAt(name, offset, destination, count);
    }
    bool beginWrite(const std::string& name) override { return inner_->beginWrite(name); }
    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override
    {
        return inner_->writeAt(name, offset, source, count);
    }
    void endWrite(const std::string& name, uint64_t length) override { inner_->endWrite(name, length); }

    std::atomic<bool> scriptReading{false};

private:
    std::shared_ptr<platform::VirtualVolume> inner_;
    std::thread::id windowThread_ = std::this_thread::get_id();
};

// Starts a dump as the button does after its dialog, and holds this thread still, allocating
// nothing, until the script's process is forked: under AddressSanitizer a fork while another
// thread allocates can hand the child a held allocator lock, and the child hangs.
void startDump(MainTab& tab, const QString& out, const ScriptWatch& watch)
{
    QVERIFY(tab.prepareJob(out, JobOperation::DumpRom));
    tab.setEnabledButtons(false);
    tab.worker->start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!watch.scriptReading.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    QVERIFY(watch.scriptReading.load());
}

MainTab& mainTabOf(TabDialog& dialog)
{
    return *qobject_cast<MainTab*>(dialog.tabWidget->widget(0));
}

} // namespace

class WindowCloseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempDir> folder;
    QString out;

    void writeScript(const char* text)
    {
        QFile script(QString::fromStdString(folder->path()) + "/mapper/0.nut");
        QVERIFY(script.open(QIODevice::WriteOnly) && script.write(text) > 0);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        folder = std::make_unique<testsupport::TempDir>();
        folder->makeDir("mapper");
        setProgramFolderForTesting(QString::fromStdString(folder->path()));
        out = QString::fromStdString(folder->path()) + "/game.nes";
    }

    void cleanup()
    {
        setProgramFolderForTesting({});
        folder.reset();
    }

    void duringAJobClosingAsksFirst_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("agree");
        QTest::newRow("Escape, no") << "Escape" << false;
        QTest::newRow("Escape, yes") << "Escape" << true;
        QTest::newRow("close button, no") << "close" << false;
        QTest::newRow("close button, yes") << "close" << true;
    }

    void duringAJobClosingAsksFirst()
    {
        QFETCH(QString, how);
        QFETCH(bool, agree);
        // 512 reads of 100 ms each: the dump runs for a minute unless it is cancelled.
        writeScript(kSlowNromScript);
        auto reader = apptest::nromReader(testsupport::patternBytes(32768, 5));
        auto watch = std::make_shared<ScriptWatch>(std::make_shared<apptest::FadingReader>(reader, 1000000, 100));
        apptest::DriveF drive(watch);
        TabDialog dialog;
        dialog.show();
        MainTab& tab = mainTabOf(dialog);
        tab.settings->setPrgSizeBytes(32768);
        startDump(tab, out, *watch);
        QVERIFY(tab.worker->isRunning());

        QuestionAnswerer seen(agree ? QMessageBox::Yes : QMessageBox::No);
        QElapsedTimer timer;
        timer.start();
        closeBy(how, dialog, tab);

        QVERIFY(seen.shown);
        QVERIFY2(seen.text.startsWith("A job is running. Closing cancels it; "), qPrintable(seen.text));
        // A stray Enter or Escape keeps the job.
        QCOMPARE(seen.defaultButton, QMessageBox::No);
        QCOMPARE(seen.escapeButton, QMessageBox::No);
        if (!agree) {
            QVERIFY(dialog.isVisible());
            QVERIFY2(tab.worker->isRunning(), qPrintable(consoleLines(tab.console).join(" | ")));
            QVERIFY(!tab.dumpButton->isEnabled());
            QVERIFY(tab.stopJob());
            return;
        }
        // Gone only once the job has stopped, which it does at its next device access.
        QVERIFY(!dialog.isVisible());
        QVERIFY(!tab.worker->isRunning());
        QVERIFY(timer.elapsed() < 3000);
        QTRY_VERIFY2(consoleLines(tab.console).contains(">Operation failure."), qPrintable(consoleLines(tab.console).join(" | ")));
        QVERIFY(consoleLines(tab.console).contains("The job was cancelled; no file was written."));
        QCOMPARE(QDir(QString::fromStdString(folder->path())).entryList({"game.nes*"}, QDir::Files), QStringList());
    }

    // Info is a job as far as closing goes: asked first, then cancelled at its next device access.
    void duringInfoClosingAsksAndCancelsIt()
    {
        // Each read of the data window takes a second.
        apptest::DriveF drive(std::make_shared<apptest::FadingReader>(
            apptest::nromReader(testsupport::patternBytes(32768, 5)), 1000, 1000));
        TabDialog dialog;
        dialog.show();
        MainTab& tab = mainTabOf(dialog);
        tab.infoButton->click();
        QVERIFY(tab.jobRunning());

        QuestionAnswerer seen(QMessageBox::Yes);
        QElapsedTimer timer;
        timer.start();
        dialog.close();
        QVERIFY(seen.shown);
        QVERIFY(!dialog.isVisible());
        QVERIFY(timer.elapsed() < 3000);
        QTRY_VERIFY(!tab.jobRunning());
        QVERIFY2(consoleLines(tab.console).contains("Info was cancelled; the settings were left as they were."),
                 qPrintable(consoleLines(tab.console).join(" | ")));
    }

    void withoutAJobClosingAsksNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("jobBefore");
        QTest::newRow("Escape at start") << "Escape" << false;
        QTest::newRow("close button at start") << "close" << false;
        QTest::newRow("Escape after a finished job") << "Escape" << true;
        QTest::newRow("close button after a finished job") << "close" << true;
    }

    void withoutAJobClosingAsksNothing()
    {
        QFETCH(QString, how);
        QFETCH(bool, jobBefore);
        writeScript(kNromScript);
        auto watch = std::make_shared<ScriptWatch>(apptest::nromReader(testsupport::patternBytes(32768, 5)));
        apptest::DriveF drive(watch);
        TabDialog dialog;
        dialog.show();
        MainTab& tab = mainTabOf(dialog);
        tab.settings->setPrgSizeBytes(32768);
        if (jobBefore) {
            startDump(tab, out, *watch);
            QTRY_VERIFY_WITH_TIMEOUT(tab.dumpButton->isEnabled(), 30000);
            QVERIFY2(consoleLines(tab.console).contains(">Success!"), qPrintable(consoleLines(tab.console).join(" | ")));
            QVERIFY(tab.worker->wait(5000));
        }

        // A question, if one came, is refused so that the test sees it instead of hanging.
        QuestionAnswerer seen(QMessageBox::No);
        closeBy(how, dialog, tab);
        QVERIFY(!seen.shown);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(WindowCloseTest)
#include "window_close_test.moc"
