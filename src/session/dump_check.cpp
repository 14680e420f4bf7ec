#include "session/dump_check.h"

#include "cartdb/learned_roms.h"

namespace {

const TitleEntry* titleRow(const GameTables& tables, const DumpFacts& facts, bool withChr)
{
    return firstNamedDump(tables, [&facts, withChr](const TitleEntry& t) {
        return t.prgCrc32 == facts.prgCrc
            && (!withChr
                || (t.chrCrc32 == facts.chrCrc && t.prgKb * 1024 == facts.prgSize && t.chrKb * 1024 == facts.chrSize));
    });
}

bool rowMatches(const RomEntry& row, const DumpFacts& facts)
{
    return row.prgSize > 0 && row.prgCrc32 == facts.prgCrc && row.chrCrc32 == facts.chrCrc
        && row.prgSize == facts.prgSize && row.chrSize == facts.chrSize;
}

// The first row that fits, built-in rows (homebrew ones among them) before learned ones, as "Info"
// looks them up.
template <typename Fits>
const RomEntry* firstRow(const GameTables& tables, Fits fits)
{
    for (std::size_t i = 0; i < tables.romCount; ++i)
        if (fits(tables.roms[i]))
            return &tables.roms[i];
    for (std::size_t i = 0; i < tables.learnedCount; ++i)
        if (fits(tables.learned[i]))
            return &tables.learned[i];
    return nullptr;
}

const RomEntry* romRow(const GameTables& tables, const DumpFacts& facts)
{
    return firstRow(tables, [&facts](const RomEntry& row) { return rowMatches(row, facts); });
}

// Whether some table holds a good dump of this mapper with these sizes: then a dump that matches
// none of them is suspect, not merely unknown.
bool boardKnown(const GameTables& tables, const DumpFacts& facts)
{
    if (firstNamedDump(tables, [&facts](const TitleEntry& t) {
            return t.mapper == facts.mapper && t.prgKb * 1024 == facts.prgSize && t.chrKb * 1024 == facts.chrSize;
        }))
        return true;
    return firstRow(tables, [&facts](const RomEntry& row) {
        return row.prgSize > 0 && row.mapper == facts.mapper && row.prgSize == facts.prgSize
            && row.chrSize == facts.chrSize;
    }) != nullptr;
}

} // namespace

QString learnedTitleName(const TitleEntry& title)
{
    QString name = QString::fromUtf16(title.englishTitle).trimmed();
    const QString local = QString::fromUtf16(title.localTitle);
    const int tag = local.lastIndexOf(QLatin1String(" [V"));
    if (tag >= 0 && local.endsWith(QLatin1Char(']')))
        name += local.mid(tag);
    return name;
}

DumpCheck judgeDump(const DumpFacts& facts, const GameTables& tables)
{
    DumpCheck check;
    check.facts = facts;
    const RomEntry* probed = findProbeKey(facts.probeCrc, tables);
    if (probed && rowMatches(*probed, facts)) {
        // "Info" reaches it already, under the name it shows.
        check.verdict = DumpVerdict::Verified;
        check.rowKnown = true;
        check.row = probed;
        check.name = QString::fromUtf16(probed->title).trimmed();
        check.title = titleRow(tables, facts, true);
        return check;
    }
    if ((check.title = titleRow(tables, facts, true))) {
        check.verdict = DumpVerdict::Verified;
        // A catalogue entry goes by the catalogue's name, region included.
        check.name = inCatalogue(tables, check.title) ? QString::fromUtf16(check.title->localTitle)
                                                      : learnedTitleName(*check.title);
        return check;
    }
    if ((check.row = romRow(tables, facts))) {
        check.verdict = DumpVerdict::Verified;
        check.name = QString::fromUtf16(check.row->title).trimmed();
        return check;
    }
    if ((check.title = titleRow(tables, facts, false))) {
        check.verdict = DumpVerdict::PrgOnly;
        check.name = QString::fromUtf16(check.title->localTitle);
        return check;
    }
    const bool cartridgeKnown = probed && probed->prgSize > 0;
    check.verdict = cartridgeKnown || boardKnown(tables, facts) ? DumpVerdict::NoMatch : DumpVerdict::NotInDatabase;
    return check;
}
