#include "session/learned_row_text.h"

#include <unordered_set>

#include <QCoreApplication>
#include <QStringList>

#include "session/text_contexts.h"

namespace {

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

// A title row's CRCs and sizes, so that each line is checked against the title table in constant
// time: a file of a million rows must not take a million scans of the table.
struct DumpKey {
    uint32_t prgCrc32;
    uint32_t chrCrc32;
    int32_t prgSize;
    int32_t chrSize;
    bool operator==(const DumpKey& o) const
    {
        return prgCrc32 == o.prgCrc32 && chrCrc32 == o.chrCrc32 && prgSize == o.prgSize && chrSize == o.chrSize;
    }
};

struct DumpKeyHash {
    std::size_t operator()(const DumpKey& k) const
    {
        const uint64_t crcs = (uint64_t{k.prgCrc32} << 32) | k.chrCrc32;
        const uint64_t sizes = (uint64_t{uint32_t(k.prgSize)} << 32) | uint32_t(k.chrSize);
        return std::hash<uint64_t>()(crcs) ^ (std::hash<uint64_t>()(sizes) * 31);
    }
};

using KnownDumps = std::unordered_set<DumpKey, DumpKeyHash>;

KnownDumps knownDumps(const GameTables& tables)
{
    KnownDumps known;
    for (std::size_t i = 0; i < tables.titleCount; ++i) {
        const TitleEntry& t = tables.titles[i];
        known.insert({t.prgCrc32, t.chrCrc32, t.prgKb * 1024, t.chrKb * 1024});
    }
    return known;
}

// The reason a data line is not a row, or an empty text.
QString parseLine(const QByteArray& bytes, const KnownDumps& known, RomRow* row)
{
    if (bytes.size() > kLongestRowLine)
        return LearnedDatabaseTexts::tr("the line is longer than %1 bytes")
            .arg(kLongestRowLine);
    const QString line = QString::fromUtf8(bytes);
    if (line.toUtf8() != bytes)
        return LearnedDatabaseTexts::tr("the line is not valid UTF-8");
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != 9 && f.size() != 10)
        return LearnedDatabaseTexts::tr("expected 9 or 10 tab-separated fields, found %1")
            .arg(f.size());
    if (f[0].trimmed().isEmpty())
        return LearnedDatabaseTexts::tr("the title is empty");
    for (QChar c : f[0])
        if (controlCharacter(c))
            return LearnedDatabaseTexts::tr("the title holds a control character");
    static const char* const names[]
        = {"title", "mirroring", "batteryFlag", "prgCrc32", "prgSize", "chrCrc32", "chrSize", "probeKey", "mapper"};
    auto badNumber = [&](int i) {
        return LearnedDatabaseTexts::tr("%1 is not a decimal number: \"%2\"")
            .arg(QLatin1String(names[i]), f[i]);
    };
    auto badCrc = [&](int i) {
        return LearnedDatabaseTexts::tr("%1 is not 8 hex digits: \"%2\"")
            .arg(QLatin1String(names[i]), f[i]);
    };
    auto outOfRange = [&](int i) {
        return LearnedDatabaseTexts::tr("%1 is out of range: %2")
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

    if (known.count({row->prgCrc32, row->chrCrc32, row->prgSize, row->chrSize}))
        return QString();
    return LearnedDatabaseTexts::tr("no known good dump has PRG CRC %1 and CHR CRC %2 with these sizes")
        .arg(f[3].toUpper(), f[5].toUpper());
}

} // namespace

QByteArray hexKey(uint32_t value)
{
    return QByteArray::number(value, 16).rightJustified(8, '0').toUpper();
}

ParsedRows parseRomRows(const QByteArray& text, const GameTables& tables)
{
    const KnownDumps known = knownDumps(tables);
    ParsedRows parsed;
    int number = 0;
    for (int start = 0; start < text.size();) {
        int end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        ++number;
        QByteArray line = QByteArray::fromRawData(text.constData() + start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        RomRow row;
        const QString reason = parseLine(line, known, &row);
        if (!reason.isEmpty()) {
            parsed.problems.push_back({number, reason});
            continue;
        }
        parsed.rows.push_back(std::move(row));
        parsed.lines.push_back(number);
    }
    return parsed;
}

QByteArray formatRomRow(const RomRow& r)
{
    return QString::fromStdU16String(r.title).toUtf8() + '\t' + QByteArray::number(r.mirroring) + '\t'
        + QByteArray::number(r.batteryFlag) + '\t' + hexKey(r.prgCrc32) + '\t' + QByteArray::number(r.prgSize) + '\t'
        + hexKey(r.chrCrc32) + '\t' + QByteArray::number(r.chrSize) + '\t' + hexKey(r.probeKey) + '\t'
        + QByteArray::number(r.mapper) + '\t' + QByteArray::fromStdString(r.source) + '\n';
}

QByteArray formatRomRows(const std::vector<RomRow>& rows, const char* headerComment)
{
    QByteArray text = QByteArray(headerComment) + kColumns;
    for (const RomRow& r : rows)
        text += formatRomRow(r);
    return text;
}
