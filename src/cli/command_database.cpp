// cartovex-cli db: the cartridges "Info" learned, listed, exported and imported.
#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/text_contexts.h"
#include "jobs/printable_path.h"
#include "session/learned_database.h"

namespace cli {
namespace {

// The db commands' own lines.
struct CliDatabaseTexts {
    Q_DECLARE_TR_FUNCTIONS(CliDatabase)
};

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void complain(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString hex8(uint32_t value)
{
    return QString::number(value, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

QString reach()
{
    return CliDatabaseTexts::tr("Info can reach %1 of the %2 titles in the title table.")
        .arg(reachableTitleCount(knownTables()))
        .arg(knownTables().titleCount);
}

int list()
{
    QString error;
    std::vector<RowProblem> problems;
    if (!loadLearnedRows(&error, &problems)) {
        complain(CliDatabaseTexts::tr("Cannot read %1: %2")
                     .arg(printablePath(learnedRowsPath()), error));
        return kJobFailed;
    }
    const auto& rows = learnedRoms().rows();
    const int count = static_cast<int>(rows.size());
    say(CliDatabaseTexts::tr("%n learned cartridge(s) in %1", nullptr, count)
            .arg(printablePath(learnedRowsPath())));
    for (const RomRow& row : rows)
        say(CliDatabaseTexts::tr("%1  mapper %2  PRG %3 K  CHR %4 K  %5")
                .arg(hex8(row.probeKey))
                .arg(row.mapper, 3)
                .arg(row.prgSize / 1024, 4)
                .arg(row.chrSize / 1024, 4)
                .arg(QString::fromStdU16String(row.title)));
    for (const RowProblem& problem : problems)
        complain(CliDatabaseTexts::tr("line %1: %2; not used, kept in the file as it is")
                     .arg(problem.line)
                     .arg(problem.reason));
    say(reach());
    return kSuccess;
}

bool isStandardStream(const QString& file)
{
    return file == QLatin1String("-");
}

// How the messages name the file, or the stream that "-" stands for.
QString sourceName(const QString& file)
{
    return isStandardStream(file) ? CliDatabaseTexts::tr("standard input")
                                      : printablePath(file);
}

QString targetName(const QString& file)
{
    return isStandardStream(file) ? CliDatabaseTexts::tr("standard output")
                                      : printablePath(file);
}

int exportRows(const QString& file)
{
    QString error;
    const bool toStream = isStandardStream(file);
    if (!(toStream ? exportLearnedRowsToStandardOutput(&error) : exportLearnedRows(file, &error))) {
        complain(CliDatabaseTexts::tr("Cannot write %1: %2").arg(targetName(file), error));
        return kJobFailed;
    }
    const int count = static_cast<int>(learnedRoms().rows().size());
    const QString line = CliDatabaseTexts::tr("%n learned cartridge(s) written to %1", nullptr,
        count)
                             .arg(targetName(file));
    // Standard output holds the rows alone, for the next program in the pipe.
    if (toStream)
        complain(line);
    else
        say(line);
    return kSuccess;
}

int importRows(const QString& file)
{
    QByteArray text;
    QString error;
    if (!(isStandardStream(file) ? readRowsFromStandardInput(&text, &error) : readRowsFile(file, &text, &error))) {
        complain(CliDatabaseTexts::tr("Cannot read %1: %2").arg(sourceName(file), error));
        return kJobFailed;
    }
    const ImportResult result = importLearnedRows(text);
    for (const RowProblem& problem : result.problems)
        complain(CliDatabaseTexts::tr("%1:%2: %3; skipped")
                     .arg(sourceName(file))
                     .arg(problem.line)
                     .arg(problem.reason));
    if (!result.written) {
        complain(
            CliDatabaseTexts::tr("Cannot write %1: %2")
                .arg(printablePath(learnedRowsPath()), result.error));
        return kJobFailed;
    }
    say(CliDatabaseTexts::tr("%n cartridge(s) learned from %1", nullptr, result.added)
            .arg(sourceName(file)));
    say(reach());
    return kSuccess;
}

} // namespace

bool takeDatabaseWords(const CommandRow& row, const QStringList& words, Request* request, QString* message)
{
    const QString verb = words.value(0);
    if ((verb == QLatin1String("list") && words.size() == 1)
        || ((verb == QLatin1String("export") || verb == QLatin1String("import")) && words.size() == 2)) {
        request->databaseAction = verb;
        request->file = words.value(1);
        return true;
    }
    QStringList usages;
    for (const CommandUsage& usage : row.usages)
        usages << QLatin1String(usage.words);
    *message = CommandLineTexts::tr("%1 wants %2").arg(QLatin1String(row.name), choiceList(usages));
    return false;
}

int runDatabaseCommand(const Request& request)
{
    const QString& action = request.databaseAction;
    const QString& file = request.file;
    if (action == QLatin1String("list"))
        return list();
    const bool exporting = action == QLatin1String("export");
    // The stream's own name is taken as "-": as a path it is no regular file and would be refused.
    const bool stream = isStandardStream(file)
        || file == (exporting ? QLatin1String("/dev/stdout") : QLatin1String("/dev/stdin"));
    const QString path = stream ? QStringLiteral("-") : QFileInfo(file).absoluteFilePath();
    return exporting ? exportRows(path) : importRows(path);
}

} // namespace cli
