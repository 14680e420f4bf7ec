// Cartovex: the desktop program for the cartridge reader/writer.
#include <QApplication>
#include <QLocale>

#include "app/app_icon.h"
#include "session/ending_signals.h"
#include "session/file_name_codec.h"
#include "session/learned_database.h"
#include "session/program_folder.h"
#include "app/tab_dialog.h"
#include "session/translation.h"

int main(int argc, char** argv)
{
    installFileNameCodec();
    endScriptWithProgram();
    QApplication app(argc, argv);
    // Before any widget exists, so that every widget gets it.
    QApplication::setStyle(QStringLiteral("fusion"));
    installTranslation(app, programFolder(), QLocale());
    QApplication::setWindowIcon(appIcon());
    // Cartridges learned from earlier dumps, searched after the built-in rows.
    QString learnedError;
    loadLearnedRows(&learnedError);

    TabDialog dialog;
    dialog.show();
    return app.exec();
}
