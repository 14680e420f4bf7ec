// The consoles of the FC and Update tabs keep a bounded number of paragraphs, the newest ones.
#include <QtTest>

#include "app/console.h"
#include "app/firmware_update_tab.h"
#include "app/main_tab.h"
#include "app_test_support.h"

using apptest::consoleLines;

namespace {

// Floods a tab's console through the slot its worker logs to, then ends the job as its worker does.
template <typename Tab>
QStringList linesAfterAFlood(Tab& tab, Console* console, int count)
{
    for (int i = 0; i < count; ++i)
        tab.info(QStringLiteral("line %1").arg(i));
    tab.print_error(1);
    return consoleLines(console);
}

} // namespace

class ConsoleTest : public QObject {
    Q_OBJECT

private slots:
    void aFloodKeepsTheNewestLines_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("FC") << "FC";
        QTest::newRow("Update") << "Update";
    }

    void aFloodKeepsTheNewestLines()
    {
        QFETCH(QString, tab);
        const int count = kConsoleMaxBlocks + 500;
        MainTab fc;
        FirmwareUpdateTab update;
        Console* console = tab == "FC" ? fc.console : update.log;
        const QStringList lines =
            tab == "FC" ? linesAfterAFlood(fc, console, count) : linesAfterAFlood(update, console, count);

        QVERIFY(console->document()->blockCount() <= kConsoleMaxBlocks);
        // The oldest went, the start message first; the job's end still shows in full.
        QVERIFY(!lines.contains("line 0"));
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{QStringLiteral("line %1").arg(count - 1), ">Success!", "<hr>"}));
        QCOMPARE(console->textCursor().position(), console->document()->characterCount() - 1);
    }
};

QTEST_MAIN(ConsoleTest)
#include "console_test.moc"
