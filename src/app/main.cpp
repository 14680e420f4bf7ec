// Cartovex: the desktop program for the cartridge reader/writer.
#include <cstdio>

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
    letWritesPastSizeLimitFail();
    installFileNameCodec();
    endScriptWithProgram();
    QApplication app(argc, argv);
    // Before any widget exists, so that every widget gets it.
    QApplication::setStyle(QStringLiteral("fusion"));
    installTranslation(app, programFolder(), QLocale());
    QApplication::setWindowIcon(appIcon());
    // Cartridges learned from earlier dumps, searched after the built-in rows.
    QString learnedError;
    std::vector<RowProblem> learnedProblems;
    const bool learnedLoaded = loadLearnedRows(&learnedError, &learnedProblems);
    for (const QString& line : learnedLoadLines(learnedLoaded, learnedError, learnedProblems))
        std::fprintf(stderr, "cartovex: %s\n", line.toLocal8Bit().constData());

    TabDialog dialog;
    dialog.show();
    return app.exec();
}
