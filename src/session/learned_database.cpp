#include "session/learned_database.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

QString testPath;

const char* const kLearnedHeader
    = "# Cartovex: cartridges \"Info\" learned from verified dumps on this computer, keyed by the CRC-32\n"
      "# of CPU $E000-$FFFF as \"Info\" read it. Searched after the built-in rows. Move rows to another\n"
      "# computer with cartovex-cli db export/import, or build them in with tools/add_rom_rows.py --learned.\n";

const char* const kColumns = "#columns: title\tmirroring\tbatteryFlag\tprgCrc32\tprgSize\tchrCrc32\tchrSize\tprobeKey\t"
                             "mapper\tsource\n";

bool controlCharacter(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0);
}

bool decimal(const QString& text, int32_t* value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    *value = text.toInt();
    return true;
}

bool hexCrc(const QString& text, uint32_t* value)
{
    if (text.size() != 8)
        return false;
    bool ok = false;
    *value = text.toUInt(&ok, 16);
    return ok;
}

bool romSize(int32_t bytes)
{
    return bytes >= 0 && bytes % 8192 == 0 && bytes <= 8 * 1024 * 1024;
}

// The reason a data line is not a row, or an empty text.
QString parseLine(const QByteArray& bytes, const GameTables& tables, RomRow* row)
{
    const QString line = QString::fromUtf8(bytes);
    if (line.toUtf8() != bytes)
        return QCoreApplication::translate("LearnedDatabase", "the line is not valid UTF-8");
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != 9 && f.size() != 10)
        return QCoreApplication::translate("LearnedDatabase", "expected 9 or 10 tab-separated fields, found %1")
            .arg(f.size());
    if (f[0].trimmed().isEmpty())
        return QCoreApplication::translate("LearnedDatabase", "the title is empty");
    for (QChar c : f[0])
        if (controlCharacter(c))
            return QCoreApplication::translate("LearnedDatabase", "the title holds a control character");
    static const char* const names[]
        = {"title", "mirroring", "batteryFlag", "prgCrc32", "prgSize", "chrCrc32", "chrSize", "probeKey", "mapper"};
    auto badNumber = [&](int i) {
        return QCoreApplication::translate("LearnedDatabase", "%1 is not a decimal number: \"%2\"")
            .arg(QLatin1String(names[i]), f[i]);
    };
    auto badCrc = [&](int i) {
        return QCoreApplication::translate("LearnedDatabase", "%1 is not 8 hex digits: \"%2\"")
            .arg(QLatin1String(names[i]), f[i]);
    };
    auto outOfRange = [&](int i) {
        return QCoreApplication::translate("LearnedDatabase", "%1 is out of range: %2")
            .arg(QLatin1String(names[i]), f[i]);
    };
    row->title = f[0].toStdU16String();
    if (!decimal(f[1], &row->mirroring))
        return badNumber(1);
    if (row->mirroring != 0 && row->mirroring != 1 && row->mirroring != 4)
        return outOfRange(1);
    if (!decimal(f[2], &row->batteryFlag))
        return badNumber(2);
    if (row->batteryFlag > 1)
        return outOfRange(2);
    if (!hexCrc(f[3], &row->prgCrc32))
        return badCrc(3);
    if (!decimal(f[4], &row->prgSize))
        return badNumber(4);
    if (row->prgSize == 0 || !romSize(row->prgSize))
        return outOfRange(4);
    if (!hexCrc(f[5], &row->chrCrc32))
        return badCrc(5);
    if (!decimal(f[6], &row->chrSize))
        return badNumber(6);
    if (!romSize(row->chrSize) || (row->chrSize == 0) != (row->chrCrc32 == 0))
        return outOfRange(6);
    if (!hexCrc(f[7], &row->probeKey))
        return badCrc(7);
    if (!decimal(f[8], &row->mapper))
        return badNumber(8);
    if (row->mapper > 255)
        return outOfRange(8);
    row->source = f.size() == 10 ? f[9].toStdString() : std::string();

    for (std::size_t i = 0; i < tables.titleCount; ++i) {
        const TitleEntry& t = tables.titles[i];
        if (t.prgCrc32 == row->prgCrc32 && t.chrCrc32 == row->chrCrc32 && t.prgKb * 1024 == row->prgSize
            && t.chrKb * 1024 == row->chrSize)
            return QString();
    }
    return QCoreApplication::translate(
        "LearnedDatabase", "no known good dump has PRG CRC %1 and CHR CRC %2 with these sizes")
        .arg(f[3].toUpper(), f[5].toUpper());
}

QByteArray hex8(uint32_t value)
{
    return QByteArray::number(value, 16).rightJustified(8, '0').toUpper();
}

bool readFile(const QString& path, QByteArray* text, QString* error)
{
    QFile file(path);
    if (!file.exists()) {
        text->clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *text = file.readAll();
    return true;
}

bool writeFile(const QString& path, const QByteArray& text, QString* error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QCoreApplication::translate("LearnedDatabase", "cannot create the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// The process's rows as the file holds them now.
bool reload(QString* error)
{
    return loadLearnedRows(error);
}

std::vector<RomRow> currentRows()
{
    const auto& rows = learnedRoms().rows();
    return std::vector<RomRow>(rows.begin(), rows.end());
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

ParsedRows parseRomRows(const QByteArray& text, const GameTables& tables)
{
    ParsedRows parsed;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        RomRow row;
        const QString reason = parseLine(line, tables, &row);
        if (!reason.isEmpty()) {
            parsed.problems.push_back({i + 1, reason});
            continue;
        }
        parsed.rows.push_back(row);
        parsed.lines.push_back(i + 1);
    }
    return parsed;
}

QByteArray formatRomRows(const std::vector<RomRow>& rows, const char* headerComment)
{
    QByteArray text = QByteArray(headerComment) + kColumns;
    for (const RomRow& r : rows) {
        text += QString::fromStdU16String(r.title).toUtf8() + '\t' + QByteArray::number(r.mirroring) + '\t'
            + QByteArray::number(r.batteryFlag) + '\t' + hex8(r.prgCrc32) + '\t' + QByteArray::number(r.prgSize) + '\t'
            + hex8(r.chrCrc32) + '\t' + QByteArray::number(r.chrSize) + '\t' + hex8(r.probeKey) + '\t'
            + QByteArray::number(r.mapper) + '\t' + QByteArray::fromStdString(r.source) + '\n';
    }
    return text;
}

bool loadLearnedRows(QString* error, std::vector<RowProblem>* problems)
{
    learnedRoms().clear();
    const QString path = learnedRowsPath();
    QByteArray text;
    if (path.isEmpty() || !readFile(path, &text, error))
        return path.isEmpty();
    // Checked against the built-in tables alone, so that rows are taken in file order.
    GameTables builtIn = builtInTables();
    builtIn.learned = nullptr;
    builtIn.learnedCount = 0;
    const ParsedRows parsed = parseRomRows(text, builtIn);
    for (const RomRow& row : parsed.rows)
        learnedRoms().add(row);
    if (problems)
        *problems = parsed.problems;
    return true;
}

LearnOutcome learnRow(const RomRow& row, QString* error)
{
    const QString path = learnedRowsPath();
    if (path.isEmpty()) {
        *error = QCoreApplication::translate("LearnedDatabase", "no application-data folder is known");
        return LearnOutcome::Failed;
    }
    if (!reload(error))
        return LearnOutcome::Failed;
    if (findProbeKey(row.probeKey, builtInTables()))
        return LearnOutcome::KeyKnown;
    std::vector<RomRow> rows = currentRows();
    rows.push_back(row);
    if (!writeFile(path, formatRomRows(rows, kLearnedHeader), error))
        return LearnOutcome::Failed;
    learnedRoms().add(row);
    return LearnOutcome::Learned;
}

ImportResult importLearnedRows(const QByteArray& text)
{
    ImportResult result;
    const QString path = learnedRowsPath();
    if (path.isEmpty() || !reload(&result.error)) {
        if (path.isEmpty())
            result.error = QCoreApplication::translate("LearnedDatabase", "no application-data folder is known");
        result.written = false;
        return result;
    }
    const ParsedRows parsed = parseRomRows(text, builtInTables());
    result.problems = parsed.problems;
    std::vector<RomRow> rows = currentRows();
    for (std::size_t i = 0; i < parsed.rows.size(); ++i) {
        const RomRow& row = parsed.rows[i];
        if (const RomEntry* known = findProbeKey(row.probeKey, builtInTables())) {
            result.problems.push_back({parsed.lines[i],
                QCoreApplication::translate("LearnedDatabase", "key %1 is already known as \"%2\"")
                    .arg(QString::fromLatin1(hex8(row.probeKey)), QString::fromUtf16(known->title))});
            continue;
        }
        learnedRoms().add(row);
        rows.push_back(row);
        ++result.added;
    }
    std::sort(result.problems.begin(), result.problems.end(),
        [](const RowProblem& a, const RowProblem& b) { return a.line < b.line; });
    if (result.added > 0 && !writeFile(path, formatRomRows(rows, kLearnedHeader), &result.error)) {
        result.written = false;
        reload(&result.error);
    }
    return result;
}

bool exportLearnedRows(const QString& fileName, QString* error)
{
    static const char* const header
        = "# Cartovex: cartridges \"Info\" learned from verified dumps, exported with cartovex-cli db export.\n"
          "# Take them in with cartovex-cli db import, or build them in with tools/add_rom_rows.py --learned.\n";
    if (!reload(error))
        return false;
    return writeFile(fileName, formatRomRows(currentRows(), header), error);
}
