#include "session/learned_row_text.h"

#include <unordered_set>

#include <QCoreApplication>

#include "session/text_contexts.h"

namespace {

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
    firstNamedDump(tables, [&known](const TitleEntry& t) {
        known.insert({t.prgCrc32, t.chrCrc32, t.prgKb * 1024, t.chrKb * 1024});
        return false;
    });
    return known;
}

// The reason a data line is not a row, or an empty text.
QString parseLine(const QByteArray& bytes, const KnownDumps& known, RomRow* row)
{
    if (bytes.size() > kLongestRowLine)
        return LearnedDatabaseTexts::tr("the line is longer than %1 bytes")
            .arg(kLongestRowLine);
    const std::string line = bytes.toStdString();
    const RowCheck check = parseRomRow(line, row);
    const auto field = [&] { return QString::fromStdString(splitRowFields(line)[check.field]); };
    const QLatin1String name(kRomColumnNames[check.field]);
    switch (check.fault) {
    case RowFault::None:
        break;
    case RowFault::NotUtf8:
        return LearnedDatabaseTexts::tr("the line is not valid UTF-8");
    case RowFault::FieldCount:
        return LearnedDatabaseTexts::tr("expected 9 or 10 tab-separated fields, found %1")
            .arg(check.fieldCount);
    case RowFault::TitleEmpty:
        return LearnedDatabaseTexts::tr("the title is empty");
    case RowFault::TitleControl:
        return LearnedDatabaseTexts::tr("the title holds a control character");
    case RowFault::NotDecimal:
        return LearnedDatabaseTexts::tr("%1 is not a decimal number: \"%2\"").arg(name, field());
    case RowFault::NotHex:
        return LearnedDatabaseTexts::tr("%1 is not 8 hex digits: \"%2\"").arg(name, field());
    case RowFault::OutOfRange:
        return LearnedDatabaseTexts::tr("%1 is out of range: %2").arg(name, field());
    }
    if (known.count({row->prgCrc32, row->chrCrc32, row->prgSize, row->chrSize}))
        return QString();
    return LearnedDatabaseTexts::tr(
        "no known good dump has PRG CRC %1 and CHR CRC %2 with these sizes")
        .arg(QString::fromStdString(hexKey(row->prgCrc32)), QString::fromStdString(hexKey(row->chrCrc32)));
}

} // namespace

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
        if (!isRowLine(line.toStdString()))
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
    return QByteArray::fromStdString(romRowLine(r));
}

QByteArray formatRomRows(const std::vector<RomRow>& rows, const char* headerComment)
{
    QByteArray text = QByteArray(headerComment) + kRomColumnsLine;
    for (const RomRow& r : rows)
        text += formatRomRow(r);
    return text;
}
