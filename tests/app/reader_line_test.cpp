// The FC tab says in one line when a reader is plugged in or pulled out while the window runs:
// cartovex-vreader mounted and unmounted as a user does it, beside a volume that is no reader.
#include <QPushButton>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "app/main_tab.h"
#include "app_test_support.h"
#include "support/temp_dir.h"
#include "support/vreader_process.h"

namespace {

// The lines naming folder, so that the test reads only its own mounts.
QStringList linesAbout(const MainTab& tab, const QString& folder)
{
    return apptest::consoleLines(tab.console).filter(folder);
}

class ReaderLineTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (geteuid() != 0)
            QSKIP("mounting under /media needs root");
        std::string reason;
        if (!vreader::fuseUsable(&reason))
            QSKIP(qPrintable(QStringLiteral("FUSE is not usable here: ") + QString::fromStdString(reason)));
        const std::vector<uint8_t> prg = testsupport::patternBytes(16384, 3);
        std::vector<uint8_t> nes = {'N', 'E', 'S', 0x1A, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        nes.insert(nes.end(), prg.begin(), prg.end());
        testsupport::writeAll(image_.path() + "/cart.nes", nes);
    }

    // Mounted, then a volume that is no reader, then unmounted: one line each way for the reader,
    // none for the other volume, and neither "Info" nor a job is started.
    void aReaderComingAndGoingGetsOneLineEach()
    {
        MainTab tab;
        const int startLines = apptest::consoleLines(tab.console).size();
        const std::string folder = testsupport::uniqueMediaFolder();
        const QString name = QString::fromStdString(folder);
        {
            const auto reader = mountReader(folder);
            QVERIFY(reader);
            QTRY_COMPARE(linesAbout(tab, name).size(), 1);
            QVERIFY2(linesAbout(tab, name).first().startsWith(QStringLiteral("Reader connected at ")),
                     qPrintable(linesAbout(tab, name).join('\n')));
            QVERIFY(linesAbout(tab, name).first().endsWith(QStringLiteral(" (") + name + QStringLiteral(").")));

            // A bind mount of a plain folder under /media counts as removable, but holds no reader.
            const std::string plain = testsupport::uniqueMediaFolder();
            QCOMPARE(::mkdir(plain.c_str(), 0755), 0);
            QCOMPARE(::mount(image_.path().c_str(), plain.c_str(), nullptr, MS_BIND, nullptr), 0);
            QTest::qWait(300);
            QCOMPARE(::umount2(plain.c_str(), MNT_DETACH), 0);
            ::rmdir(plain.c_str());
            QTest::qWait(300);
            QVERIFY(linesAbout(tab, QString::fromStdString(plain)).isEmpty());

            ::kill(reader->pid(), SIGTERM);
            QCOMPARE(reader->waitForExit(), 0);
        }
        QTRY_COMPARE(linesAbout(tab, name).size(), 2);
        QVERIFY(linesAbout(tab, name).last().startsWith(QStringLiteral("Reader at ")));
        QVERIFY(linesAbout(tab, name).last().endsWith(QStringLiteral(") disconnected.")));
        ::rmdir(folder.c_str());
        // Nothing else was said, nothing runs, and the buttons are as they were.
        QCOMPARE(apptest::consoleLines(tab.console).size(), startLines + 2);
        QVERIFY(!tab.jobRunning());
        QVERIFY(tab.infoButton->isEnabled() && !tab.cancelButton->isEnabled());
    }

    // A reader that was there when the window opened says nothing then, and one line when it goes.
    void aReaderPresentAtStartIsToldWhenItGoes()
    {
        const std::string folder = testsupport::uniqueMediaFolder();
        const QString name = QString::fromStdString(folder);
        const auto reader = mountReader(folder);
        QVERIFY(reader);
        MainTab tab;
        QTest::qWait(300);
        QVERIFY(linesAbout(tab, name).isEmpty());
        ::kill(reader->pid(), SIGTERM);
        QCOMPARE(reader->waitForExit(), 0);
        QTRY_COMPARE(linesAbout(tab, name).size(), 1);
        QVERIFY(linesAbout(tab, name).first().endsWith(QStringLiteral(") disconnected.")));
        ::rmdir(folder.c_str());
    }

private:
    // cartovex-vreader mounted at a new folder, as a user starts it; null when it did not mount.
    std::unique_ptr<testsupport::VreaderProcess> mountReader(const std::string& folder)
    {
        if (::mkdir(folder.c_str(), 0755) != 0)
            return nullptr;
        auto reader = std::make_unique<testsupport::VreaderProcess>(
            CARTOVEX_VREADER_PROGRAM, std::vector<std::string>{folder, "--image", image_.path() + "/cart.nes"},
            image_.path() + "/stderr.txt");
        if (!reader->waitForMount(folder))
            return nullptr;
        return reader;
    }

    testsupport::TempDir image_;
};

} // namespace

QTEST_MAIN(ReaderLineTest)
#include "reader_line_test.moc"
