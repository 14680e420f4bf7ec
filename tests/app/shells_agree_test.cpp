// The window and the command line show the same lines for the same cartridge: both take them from
// the session. The cartridge is on the mounted virtual reader, which both reach the way they reach
// a real one.
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "app/console.h"
#include "app/main_tab.h"
#include "app_test_support.h"
#include "devsim/virtual_reader.h"
#include "support/mounted_reader.h"
#include "support/temp_dir.h"

namespace {

// What a person reads, without the window's rules and the blank lines the two draw differently.
QStringList text(QStringList lines)
{
    lines.removeAll(QStringLiteral("<hr>"));
    lines.removeAll(QString());
    return lines;
}

} // namespace

class ShellsAgreeTest : public QObject {
    Q_OBJECT

private slots:
    void infoReadsTheSameInBoth_data()
    {
        QTest::addColumn<QByteArray>("prgFill");
        QTest::addColumn<uint>("probeCrc");
        QTest::newRow("known") << QByteArray() << 0xA121D339u;
        QTest::newRow("unknown") << QByteArray(1, '\x5A') << 0u;
        QTest::newRow("blank") << QByteArray(1, '\xFF') << 0u;
    }

    void infoReadsTheSameInBoth()
    {
        QFETCH(QByteArray, prgFill);
        QFETCH(uint, probeCrc);
        const std::vector<uint8_t> prg = prgFill.isEmpty()
                                             ? apptest::prgWithProbeCrc(probeCrc)
                                             : std::vector<uint8_t>(32768, static_cast<uint8_t>(prgFill[0]));
        testsupport::TempDir dir;
        testsupport::MountedReader mounted;
        std::string skip;
        if (!mounted.mount(apptest::nromReader(prg), dir.file("mnt"), &skip)) {
            if (!skip.empty())
                QSKIP(("FUSE is not usable here: " + skip).c_str());
            QFAIL("the reader did not mount");
        }

        QStringList window;
        {
            const devsim::InstalledDrives drives({devsim::InstalledDrives::folder('F', mounted.folder())});
            MainTab tab;
            const int before = apptest::consoleLines(tab.console).size();
            QVERIFY(apptest::pressInfo(tab));
            window = apptest::consoleLines(tab.console).mid(before);
        }

        QProcess cli;
        cli.start(QStringLiteral(CARTOVEX_CLI_PROGRAM),
                  {"info", "--drive-root", QString::fromStdString(mounted.folder())});
        QVERIFY(cli.waitForFinished(60000));
        const QStringList printed = QString::fromLocal8Bit(cli.readAllStandardOutput()).split('\n');

        QVERIFY(!text(window).isEmpty());
        QCOMPARE(text(printed), text(window));
    }
};

QTEST_MAIN(ShellsAgreeTest)
#include "shells_agree_test.moc"
