// Grabs the window's three tabs, the FC tab after "Info" on a known cartridge and then on an unknown
// one, and the screen with the question that closing during a job asks, in English, Chinese and
// Japanese, for a person to look at: app_screenshots OUTPUT_FOLDER (the question needs a real
// display, such as xvfb-run's).
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include "app/app_icon.h"
#include "app/file_dialogs.h"
#include "app/main_tab.h"
#include "app/tab_dialog.h"
#include "session/translation.h"
#include "app_test_support.h"
#include "support/temp_dir.h"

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
            if (QGuiApplication::platformName() != QLatin1String("offscreen"))
                failures += grabCloseQuestion(dialog, QStringLiteral("%1/%2_close_question.png").arg(out, entry.tag)) ? 0 : 1;
        }
        for (QTranslator* translator : app.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    std::printf("screenshots in %s\n", qPrintable(out));
    return failures == 0 ? 0 : 1;
}
