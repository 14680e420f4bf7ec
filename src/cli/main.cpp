// cartovex-cli: the reader's jobs from a shell, for scripts and machines without a desktop.
#include <cstdio>

#include <QCoreApplication>
#include <QLocale>

#include "session/ending_signals.h"
#include "session/file_name_codec.h"
#include "session/learned_database.h"
#include "session/program_folder.h"
#include "session/translation.h"

#include "cli/cli_commands.h"
#include "cli/command_table.h"
#include "cli/request_parser.h"

int main(int argc, char** argv)
{
    letWritesPastSizeLimitFail();
    installFileNameCodec();
    endScriptWithProgram();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cartovex-cli"));
    // The desktop's translation, so that shared events read the same in both programs.
    installTranslation(app, programFolder(), QLocale());
    cli::Request request;
    QString message;
    switch (cli::parseRequest(QCoreApplication::arguments(), &request, &message)) {
    case cli::ParseResult::Help:
        std::fputs(message.toLocal8Bit().constData(), stdout);
        return cli::kSuccess;
    case cli::ParseResult::UsageError:
        std::fprintf(stderr, "cartovex-cli: %s\n", message.toLocal8Bit().constData());
        return cli::kUsageError;
    case cli::ParseResult::Ok:
        break;
    }
    // Cartridges learned from earlier dumps, searched after the built-in rows. The db commands
    // read the file themselves and say what is wrong with it in their own words.
    QString learnedError;
    std::vector<RowProblem> learnedProblems;
    const bool learnedLoaded = loadLearnedRows(&learnedError, &learnedProblems);
    if (!request.command->readsLearnedFile)
        for (const QString& line : learnedLoadLines(learnedLoaded, learnedError, learnedProblems))
            std::fprintf(stderr, "cartovex-cli: %s\n", line.toLocal8Bit().constData());
    return cli::runRequest(request);
}
