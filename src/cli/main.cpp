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
#include "cli/cli_request.h"

int main(int argc, char** argv)
{
    installFileNameCodec();
    endScriptWithProgram();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cartovex-cli"));
    // The desktop's translation, so that shared events read the same in both programs.
    installTranslation(app, programFolder(), QLocale());
    // Cartridges learned from earlier dumps, searched after the built-in rows.
    QString learnedError;
    loadLearnedRows(&learnedError);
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
    return cli::runRequest(request);
}
