// Grabs the window's three tabs, the FC tab after "Info" on a known cartridge and then on an unknown
// one, while "Info" waits for a slow reader, after dumps with their verdicts, during a flash erase,
// and the screen with the MMC TYPE tooltip, with the question that Write RAM asks on a cartridge
// without save RAM and with the one that closing during a job asks, in English, Chinese and
// Japanese, for a person to look at: app_screenshots OUTPUT_FOLDER (the screen grabs need a real
// display, such as xvfb-run's).
#include <cstdio>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include "app/app_icon.h"
#include "app/file_dialogs.h"
#include "app/main_tab.h"
#include "app/settings.h"
#include "app/tab_dialog.h"
#include "devsim/flash_nrom.h"
#include "devsim/sim_clock.h"
#include "session/learned_database.h"
#include "session/translation.h"
#include "app_test_support.h"
#include "support/temp_dir.h"

// The desktop's message bus keeps a buffer for the life of the process, and so does the GL driver
// that the X platform loads for the first window; neither is ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\n";
}

// The driver is built without frame pointers: only the slow unwinder reaches the frame that names it.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

// Closes the window during a slow dump; grabs the screen with the question on it and agrees.
// Returns whether the picture was saved.
bool grabCloseQuestion(TabDialog& dialog, const QString& file)
{
    testsupport::TempDir folder;
    const QString out = QString::fromStdString(folder.path()) + "/game.nes";
    setFileDialogAnswerForTesting([&out](FileDialogKind, const QString&, const QString&) { return out; });
    // Each data window read takes half a second, so that the dump is still running.
    auto reader = apptest::nromReader(apptest::prgWithProbeCrc(0xA121D339), std::vector<uint8_t>(8192, 0));
    apptest::DriveF drive(std::make_shared<apptest::FadingReader>(reader, 1000000, 500));
    auto* tab = qobject_cast<MainTab*>(dialog.tabWidget->widget(0));
    tab->dumpButton->click();
    setFileDialogAnswerForTesting({});
    bool saved = false;
    QTimer::singleShot(1000, [&saved, file] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
            box->button(QMessageBox::Yes)->click();
        }
    });
    dialog.close();
    return saved && !dialog.isVisible();
}

// Runs the event loop until done() holds or timeoutMs passed; whether it held.
template <typename Done>
bool waitFor(Done done, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

MainTab* fcTab(TabDialog& dialog)
{
    return qobject_cast<MainTab*>(dialog.tabWidget->widget(0));
}

bool saveScreen(const QString& file)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

// "Info" while the reader takes its time: the busy bar and Cancel.
bool grabInfoBusy(TabDialog& dialog, const QString& file)
{
    auto reader = apptest::nromReader(apptest::prgWithProbeCrc(0xA121D339));
    apptest::DriveF drive(std::make_shared<apptest::FadingReader>(reader, 1000000, 700));
    MainTab* tab = fcTab(dialog);
    tab->infoButton->click();
    waitFor([] { return false; }, 400);
    const bool saved = dialog.grab().save(file);
    return waitFor([tab] { return tab->infoButton->isEnabled(); }) && saved;
}

// A dump that matches a known good one, then one with a byte changed: the two verdicts.
bool grabDumpVerdicts(TabDialog& dialog, const QString& file)
{
    testsupport::TempDir folder;
    setLearnedRowsPathForTesting(QString::fromStdString(folder.file("learned_roms.tsv")));
    const QString out = QString::fromStdString(folder.path()) + "/game.nes";
    setFileDialogAnswerForTesting([&out](FileDialogKind, const QString&, const QString&) { return out; });
    MainTab* tab = fcTab(dialog);
    tab->settings->setMmcTypeNumber(0);
    tab->settings->setPrgSizeBytes(16384);
    tab->settings->setChrSizeBytes(8192);
    tab->settings->setMirTypeCode(1);
    // Donkey Kong's PRG and CHR CRCs.
    std::vector<uint8_t> prg = apptest::bytesWithCrc(16384, 0x06D1A012, 3);
    const std::vector<uint8_t> chr = apptest::bytesWithCrc(8192, 0xA21D7C2E, 4);
    bool ended = true;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            prg[0x123] ^= 0x10;
        apptest::DriveF drive(apptest::nromReader(prg, chr));
        tab->dumpButton->click();
        ended = waitFor([tab] { return tab->dumpButton->isEnabled(); }) && ended;
    }
    setFileDialogAnswerForTesting({});
    const bool saved = dialog.grab().save(file);
    setLearnedRowsPathForTesting({});
    learnedRoms().clear();
    return ended && saved;
}

// A flash whose erase takes a few seconds: the bar says how long it has waited.
bool grabErase(TabDialog& dialog, const QString& file)
{
    testsupport::TempDir folder;
    const std::string image = folder.file("game.nes");
    std::vector<uint8_t> bytes = testsupport::inesImage(testsupport::patternBytes(32768, 7),
                                                        testsupport::patternBytes(8192, 8), 0x01);
    if (!testsupport::writeAll(image, bytes))
        return false;
    const QString in = QString::fromStdString(image);
    setFileDialogAnswerForTesting([&in](FileDialogKind, const QString&, const QString&) { return in; });
    apptest::DriveF drive(std::make_shared<devsim::VirtualReader>(
        std::make_unique<devsim::FlashNromBoard>(devsim::steadyClock(), 2500)));
    MainTab* tab = fcTab(dialog);
    tab->flashButton->click();
    setFileDialogAnswerForTesting({});
    const bool erasing = waitFor([tab] { return tab->progressBar->maximum() == 0 && tab->progressBar->value() >= 1; });
    const bool saved = erasing && dialog.grab().save(file);
    return waitFor([tab] { return tab->flashButton->isEnabled(); }) && saved;
}

// The MMC TYPE list's tooltip for mapper 4, as the pointer over its item shows it.
bool grabMapperTooltip(TabDialog& dialog, const QString& file)
{
    QComboBox* combo = fcTab(dialog)->settings->mmcCombo;
    const int item = combo->findText(QStringLiteral("4"));
    const QString tip = combo->itemData(item, Qt::ToolTipRole).toString();
    QToolTip::showText(combo->mapToGlobal(QPoint(combo->width() / 2, combo->height())), tip, combo);
    waitFor([] { return false; }, 300);
    const bool saved = !tip.isEmpty() && saveScreen(file);
    QToolTip::hideText();
    return saved;
}

// Write RAM on a cartridge without save RAM: the question before anything is written; answered No.
bool grabWriteRamQuestion(TabDialog& dialog, const QString& file)
{
    testsupport::TempDir folder;
    const std::string save = folder.file("game.sav");
    if (!testsupport::writeAll(save, testsupport::patternBytes(8192, 9)))
        return false;
    const QString in = QString::fromStdString(save);
    setFileDialogAnswerForTesting([&in](FileDialogKind, const QString&, const QString&) { return in; });
    apptest::DriveF drive(apptest::nromReader(testsupport::patternBytes(32768, 2)));
    MainTab* tab = fcTab(dialog);
    tab->settings->setRamSizeBytes(8192);
    bool saved = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&saved, &poll, file] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            poll.stop();
            waitFor([] { return false; }, 200);
            saved = saveScreen(file);
            box->button(QMessageBox::No)->click();
        }
    });
    poll.start();
    tab->writeRamButton->click();
    setFileDialogAnswerForTesting({});
    waitFor([&saved] { return saved; });
    tab->settings->setRamSizeBytes(0);
    return waitFor([tab] { return tab->writeRamButton->isEnabled(); }) && saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication::setWindowIcon(appIcon());
    if (argc != 2) {
        std::fprintf(stderr, "usage: app_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    const struct {
        const char* tag;
        QLocale::Language language;
    } languages[] = {{"en", QLocale::English}, {"zh", QLocale::Chinese}, {"ja", QLocale::Japanese}};
    int failures = 0;
    for (const auto& entry : languages) {
        installTranslation(app, QCoreApplication::applicationDirPath(), QLocale(entry.language));
        {
            // Donkey Kong (Japan) by its probe CRC.
            auto drive = std::make_unique<apptest::DriveF>(apptest::nromReader(apptest::prgWithProbeCrc(0xA121D339)));
            TabDialog dialog;
            dialog.show();
            QApplication::processEvents();
            const char* names[] = {"fc", "update", "about"};
            for (int tab = 0; tab < 3; ++tab) {
                dialog.tabWidget->setCurrentIndex(tab);
                QApplication::processEvents();
                const QString file = QStringLiteral("%1/%2_%3.png").arg(out, entry.tag, names[tab]);
                failures += dialog.grab().save(file) ? 0 : 1;
            }
            dialog.tabWidget->setCurrentIndex(0);
            apptest::pressInfo(*qobject_cast<MainTab*>(dialog.tabWidget->widget(0)));
            QApplication::processEvents();
            failures += dialog.grab().save(QStringLiteral("%1/%2_fc_info.png").arg(out, entry.tag)) ? 0 : 1;
            // Then a cartridge the database does not know: the box goes back to its start values.
            drive.reset();
            drive = std::make_unique<apptest::DriveF>(apptest::nromReader(apptest::prgWithProbeCrc(0x0000ABCD)));
            apptest::pressInfo(*qobject_cast<MainTab*>(dialog.tabWidget->widget(0)));
            QApplication::processEvents();
            failures += dialog.grab().save(QStringLiteral("%1/%2_fc_info_unknown.png").arg(out, entry.tag)) ? 0 : 1;
            drive.reset();
            auto shot = [&out, &entry](const char* name) { return QStringLiteral("%1/%2_%3.png").arg(out, entry.tag, name); };
            failures += grabInfoBusy(dialog, shot("fc_info_busy")) ? 0 : 1;
            failures += grabDumpVerdicts(dialog, shot("fc_dump_verdicts")) ? 0 : 1;
            failures += grabErase(dialog, shot("fc_erase")) ? 0 : 1;
            if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
                failures += grabMapperTooltip(dialog, shot("fc_mmc_tooltip")) ? 0 : 1;
                failures += grabWriteRamQuestion(dialog, shot("fc_write_ram_question")) ? 0 : 1;
                failures += grabCloseQuestion(dialog, shot("close_question")) ? 0 : 1;
            }
        }
        for (QTranslator* translator : app.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    std::printf("screenshots in %s\n", qPrintable(out));
    return failures == 0 ? 0 : 1;
}
