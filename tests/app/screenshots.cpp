// Grabs the window's three tabs, and the FC tab after "Info" on a known cartridge, in English,
// Chinese and Japanese, for a person to look at: app_screenshots OUTPUT_FOLDER.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include "app/app_icon.h"
#include "app/main_tab.h"
#include "app/tab_dialog.h"
#include "session/translation.h"
#include "app_test_support.h"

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

    // Donkey Kong (Japan) by its probe CRC.
    apptest::DriveF drive(apptest::nromReader(apptest::prgWithProbeCrc(0xA121D339)));
    const struct {
        const char* tag;
        QLocale::Language language;
    } languages[] = {{"en", QLocale::English}, {"zh", QLocale::Chinese}, {"ja", QLocale::Japanese}};
    int failures = 0;
    for (const auto& entry : languages) {
        installTranslation(app, QCoreApplication::applicationDirPath(), QLocale(entry.language));
        {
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
            qobject_cast<MainTab*>(dialog.tabWidget->widget(0))->infoButton->click();
            QApplication::processEvents();
            failures += dialog.grab().save(QStringLiteral("%1/%2_fc_info.png").arg(out, entry.tag)) ? 0 : 1;
        }
        for (QTranslator* translator : app.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    std::printf("screenshots in %s\n", qPrintable(out));
    return failures == 0 ? 0 : 1;
}
