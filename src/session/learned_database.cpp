#include "session/learned_database.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <unordered_map>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "jobs/result_file.h"
#include "session/learned_lock.h"
#include "session/plain_file_read.h"
#include "session/private_folder.h"
#include "session/stream_write.h"
#include "session/text_contexts.h"

namespace {

QString testPath;

const char* const kLearnedHeader
    = "# Cartovex: cartridges \"Info\" learned from verified dumps on this computer, keyed by the CRC-32\n"
      "# of CPU $E000-$FFFF as \"Info\" read it. Searched after the built-in rows. Move rows to another\n"
      "# computer with cartovex-cli db export/import, or build them in with tools/add_rom_rows.py --learned.\n";

QString noFolder()
{
    return LearnedDatabaseTexts::tr("no application-data folder is known");
}

// The file's bytes as they are; a missing file holds none.
bool readLearnedFile(const QString& path, QByteArray* text, QString* error)
{
    return readPlainFile(path, kLargestLearnedFile, text, error) != PlainRead::Refused;
}

// Checked against the built-in tables alone, so that rows are taken in file order.
ParsedRows parseLearned(const QByteArray& text)
{
    GameTables builtIn = knownTables();
    builtIn.learned = nullptr;
    builtIn.learnedCount = 0;
    return parseRomRows(text, builtIn);
}

void useRows(const std::vector<RomRow>& rows)
{
    learnedRoms().clear();
    for (const RomRow& row : rows)
        learnedRoms().add(row);
}

bool makeFolder(const QString& folder, QString* error)
{
    if (makePrivateFolder(folder))
        return true;
    *error = LearnedDatabaseTexts::tr("cannot create the folder %1").arg(folder);
    return false;
}

// The learned file with lines added at its end: all it held stays as it was, byte for byte, with
// the lines this program cannot read (a user's notes, a row from a later version) in their place.
QByteArray withLines(const QByteArray& text, const QByteArray& lines)
{
    if (text.isEmpty())
        return formatRomRows({}, kLearnedHeader) + lines;
    QByteArray out = text;
    if (!out.endsWith('\n'))
        out += '\n';
    out += lines;
    return out;
}

bool writeWhole(const QString& path, const QByteArray& text, QString* error)
{
    if (text.size() > kLargestLearnedFile) {
        *error = LearnedDatabaseTexts::tr("the learned cartridges would pass %1 MB")
                     .arg(kLargestLearnedFile / (1024 * 1024));
        return false;
    }
    return saveResultFile(path, reinterpret_cast<const uint8_t*>(text.constData()), text.size(), error);
}

// The learned file as it is under the lock, its rows the process's rows, for a change to merge into.
struct Update {
    LearnedLock lock;
    QString path;
    QByteArray text;
};

bool beginUpdate(Update* update, QString* error)
{
    update->path = learnedRowsPath();
    if (update->path.isEmpty()) {
        *error = noFolder();
        return false;
    }
    if (!makeFolder(QFileInfo(update->path).absolutePath(), error)
        || !update->lock.acquire(QFileInfo(update->path).absolutePath(), error)
        || !readLearnedFile(update->path, &update->text, error))
        return false;
    useRows(parseLearned(update->text).rows);
    return true;
}

} // namespace

QString learnedRowsPath()
{
    if (!testPath.isEmpty())
        return testPath;
    // The desktop program's application-data folder, named here so that the command line, a program
    // of another name, shares it.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/cartovex/learned_roms.tsv");
}

void setLearnedRowsPathForTesting(const QString& path)
{
    testPath = path;
}

bool loadLearnedRows(QString* error, std::vector<RowProblem>* problems)
{
    learnedRoms().clear();
    if (problems)
        problems->clear();
    const QString path = learnedRowsPath();
    if (path.isEmpty())
        return true;
    QByteArray text;
    if (!readLearnedFile(path, &text, error))
        return false;
    ParsedRows parsed = parseLearned(text);
    useRows(parsed.rows);
    if (problems)
        *problems = std::move(parsed.problems);
    return true;
}

QStringList learnedLoadLines(bool loaded, const QString& error, const std::vector<RowProblem>& problems)
{
    if (!loaded)
        return {LearnedDatabaseTexts::tr("The learned cartridges in %1 are not used: %2")
                    .arg(learnedRowsPath(), error)};
    if (problems.empty())
        return {};
    const int count = static_cast<int>(problems.size());
    return {LearnedDatabaseTexts::tr("%n line(s) of %1 could not be read and are not used; they stay in the file as "
                                     "they are (cartovex-cli db list names them).",
        nullptr, count)
                .arg(learnedRowsPath())};
}

LearnOutcome learnRow(const RomRow& row, QString* error)
{
    Update update;
    if (!beginUpdate(&update, error))
        return LearnOutcome::Failed;
    if (findProbeKey(row.probeKey, knownTables()))
        return LearnOutcome::KeyKnown;
    if (!writeWhole(update.path, withLines(update.text, formatRomRow(row)), error))
        return LearnOutcome::Failed;
    learnedRoms().add(row);
    return LearnOutcome::Learned;
}

bool readRowsFile(const QString& fileName, QByteArray* text, QString* error)
{
    const PlainRead read = readPlainFile(fileName, kLargestLearnedFile, text, error);
    if (read == PlainRead::Missing)
        *error = qt_error_string(ENOENT);
    return read == PlainRead::Read;
}

bool readRowsFromStandardInput(QByteArray* text, QString* error)
{
    return readPlainStream(STDIN_FILENO, kLargestLearnedFile, text, error) == PlainRead::Read;
}

ImportResult importLearnedRows(const QByteArray& text)
{
    ImportResult result;
    Update update;
    if (!beginUpdate(&update, &result.error)) {
        result.written = false;
        return result;
    }
    ParsedRows parsed = parseRomRows(text, knownTables());
    result.problems = std::move(parsed.problems);
    // Every key "Info" knows, built-in first, with the title that has it: one look-up a row.
    std::unordered_map<uint32_t, const char16_t*> known;
    known.reserve(romTableSize + learnedRoms().rows().size() + parsed.rows.size());
    for (std::size_t i = 0; i < romTableSize; ++i)
        known.emplace(romTable[i].probeKey, romTable[i].title);
    for (const RomRow& row : learnedRoms().rows())
        known.emplace(row.probeKey, row.title.c_str());
    QByteArray lines;
    std::vector<const RomRow*> added;
    for (std::size_t i = 0; i < parsed.rows.size(); ++i) {
        const RomRow& row = parsed.rows[i];
        const auto [at, isNew] = known.emplace(row.probeKey, row.title.c_str());
        if (!isNew) {
            result.problems.push_back({parsed.lines[i],
                LearnedDatabaseTexts::tr("key %1 is already known as \"%2\"")
                    .arg(QString::fromStdString(hexKey(row.probeKey)), QString::fromUtf16(at->second))});
            continue;
        }
        lines += formatRomRow(row);
        added.push_back(&row);
    }
    std::sort(result.problems.begin(), result.problems.end(),
        [](const RowProblem& a, const RowProblem& b) { return a.line < b.line; });
    if (added.empty())
        return result;
    if (!writeWhole(update.path, withLines(update.text, lines), &result.error)) {
        result.written = false;
        return result;
    }
    for (const RomRow* row : added)
        learnedRoms().add(*row);
    result.added = static_cast<int>(added.size());
    return result;
}

namespace {

// The learned file's rows as an export holds them, read again from the file.
bool exportText(QByteArray* text, QString* error)
{
    static const char* const header
        = "# Cartovex: cartridges \"Info\" learned from verified dumps, exported with cartovex-cli db export.\n"
          "# Take them in with cartovex-cli db import, or build them in with tools/add_rom_rows.py --learned.\n";
    QString reason;
    if (!loadLearnedRows(&reason)) {
        *error = LearnedDatabaseTexts::tr("cannot read %1: %2").arg(learnedRowsPath(), reason);
        return false;
    }
    const auto& rows = learnedRoms().rows();
    *text = formatRomRows(std::vector<RomRow>(rows.begin(), rows.end()), header);
    return true;
}

} // namespace

bool exportLearnedRows(const QString& fileName, QString* error)
{
    QByteArray text;
    return exportText(&text, error) && writeWhole(fileName, text, error);
}

bool exportLearnedRowsToStandardOutput(QString* error)
{
    QByteArray text;
    return exportText(&text, error) && writeStream(STDOUT_FILENO, text, error);
}
