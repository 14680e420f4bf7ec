#include "session/dump_check.h"

#include <QCoreApplication>
#include <QFile>

#include "session/identification.h"
#include "cartdb/crc32.h"
#include "jobs/cartridge_job.h"
#include "jobs/ines_header.h"

namespace {

QString mainTab(const char* text)
{
    return QCoreApplication::translate("MainTab", text);
}

const TitleEntry* titleRow(
    const GameTables& tables, uint32_t prgCrc, const uint32_t* chrCrc, int32_t prgSize, int32_t chrSize)
{
    for (std::size_t i = 0; i < tables.titleCount; ++i) {
        const TitleEntry& t = tables.titles[i];
        if (t.prgCrc32 != prgCrc)
            continue;
        if (!chrCrc || (t.chrCrc32 == *chrCrc && t.prgKb * 1024 == prgSize && t.chrKb * 1024 == chrSize))
            return &t;
    }
    return nullptr;
}

bool boardInTitles(const GameTables& tables, int32_t mapper, int32_t prgSize)
{
    for (std::size_t i = 0; i < tables.titleCount; ++i)
        if (tables.titles[i].mapper == mapper && tables.titles[i].prgKb * 1024 == prgSize)
            return true;
    return false;
}

bool tableMirroring(int32_t code)
{
    return code == 0 || code == 1 || code == 4;
}

// "Donkey Kong [V1.0]": the romanised title with the version tag the Japanese one carries.
std::u16string learnedTitle(const TitleEntry& title)
{
    QString name = QString::fromUtf16(title.englishTitle).trimmed();
    const QString local = QString::fromUtf16(title.localTitle);
    const int tag = local.lastIndexOf(QLatin1String(" [V"));
    if (tag >= 0 && local.endsWith(QLatin1Char(']')))
        name += local.mid(tag);
    return name.toStdU16String();
}

} // namespace

DumpCheck checkDump(const CartridgeJob& job, const uint8_t* prg, const uint8_t* chr, const GameTables& tables)
{
    DumpCheck check;
    check.prgCrc = crc32(prg, static_cast<size_t>(job.prgSize));
    check.chrCrc = crc32(chr, static_cast<size_t>(job.chrSize));
    if ((check.title = titleRow(tables, check.prgCrc, &check.chrCrc, job.prgSize, job.chrSize))) {
        check.verdict = DumpVerdict::Verified;
        return check;
    }
    if ((check.title = titleRow(tables, check.prgCrc, nullptr, 0, 0))) {
        check.verdict = DumpVerdict::PrgOnly;
        return check;
    }
    const RomEntry* row = findProbeKey(job.probeCrc, tables);
    const bool known = row && row->prgSize > 0;
    if (known && row->prgCrc32 == check.prgCrc && row->chrCrc32 == check.chrCrc && row->prgSize == job.prgSize
        && row->chrSize == job.chrSize)
        check.verdict = DumpVerdict::MatchesRow;
    else if (known || boardInTitles(tables, job.mapper, job.prgSize))
        check.verdict = DumpVerdict::NoMatch;
    return check;
}

void learnFromDump(const CartridgeJob& job, uint32_t infoKey, DumpCheck* check)
{
    if (check->verdict != DumpVerdict::Verified || findProbeKey(infoKey, builtInTables()))
        return;
    const TitleEntry& title = *check->title;
    RomRow row;
    row.title = learnedTitle(title);
    // The table holds only fixed codes; a board that sets mirroring itself is overruled by its
    // title row's code anyway.
    row.mirroring = tableMirroring(job.mirroring) ? job.mirroring
        : tableMirroring(title.mirroring)         ? title.mirroring
                                                  : 0;
    row.batteryFlag = saveRamSizeFromNote(title.notes) > 0 || job.ramSize > 0 ? 1 : 0;
    row.prgCrc32 = check->prgCrc;
    row.prgSize = job.prgSize;
    row.chrCrc32 = check->chrCrc;
    row.chrSize = job.chrSize;
    row.probeKey = infoKey;
    row.mapper = job.mapper;
    row.source = "learned";
    check->learnTried = true;
    check->learned = learnRow(row, &check->learnError);
}

QStringList dumpCheckLines(const DumpCheck& check)
{
    QStringList lines;
    switch (check.verdict) {
    case DumpVerdict::Verified: {
        const TitleEntry& t = *check.title;
        lines << mainTab("Title: ") + QString::fromUtf16(t.englishTitle).trimmed()
              << mainTab("Description: ") + QString::fromUtf16(t.localTitle)
              << mainTab("Publisher: ") + QString::fromUtf16(t.publisher)
              << mainTab("Year: ") + QString::fromUtf16(t.date)
              << QCoreApplication::translate("DumpCheck", "This dump matches a known good dump.");
        if (check.learnTried && check.learned == LearnOutcome::Learned)
            lines << QCoreApplication::translate("DumpCheck", "Info will know this cartridge from now on.");
        else if (check.learnTried && check.learned == LearnOutcome::Failed)
            lines << QCoreApplication::translate("DumpCheck", "Info could not learn this cartridge: %1")
                         .arg(check.learnError);
        break;
    }
    case DumpVerdict::PrgOnly:
        lines << QCoreApplication::translate("DumpCheck",
            "The PRG matches a known good dump of %1, but the CHR matches none: the contacts may be "
            "dirty or the CHR size wrong.")
                     .arg(QString::fromUtf16(check.title->localTitle))
              << QCoreApplication::translate("DumpCheck", "Clean the contacts and dump again.");
        break;
    case DumpVerdict::NoMatch:
        lines << QCoreApplication::translate(
            "DumpCheck", "No known good dump has these CRCs: the contacts may be dirty or the settings wrong.")
              << QCoreApplication::translate("DumpCheck", "Clean the contacts and dump again.");
        break;
    case DumpVerdict::MatchesRow:
    case DumpVerdict::Unknown:
        break;
    }
    return lines;
}

QStringList afterDumpLines(const CartridgeJob& job)
{
    if (job.operation != code(JobOperation::DumpRom))
        return {};
    QFile file(job.fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray image = file.readAll();
    if (image.size() != int64_t{kInesHeaderSize} + job.prgSize + job.chrSize)
        return {};
    const auto* prg = reinterpret_cast<const uint8_t*>(image.constData()) + kInesHeaderSize;
    DumpCheck check = checkDump(job, prg, prg + job.prgSize, builtInTables());
    const RomEntry* probed = findProbeKey(job.probeCrc, builtInTables());
    if (check.verdict == DumpVerdict::Verified && !(probed && probed->prgCrc32 == check.prgCrc)) {
        // The key as "Info" takes it: after a fresh initialisation, from two reads that agree. The
        // preparation's probe may have come after an earlier job left other banks at $E000. Only
        // the reader the dump came from may be asked.
        const Identification seen = identifyCartridge(job.oldAdapter, ReaderChoice::KeepFound);
        if (seen.outcome == IdentifyOutcome::Unknown) {
            learnFromDump(job, seen.crc, &check);
        } else if (seen.outcome != IdentifyOutcome::Known) {
            check.learnTried = true;
            check.learned = LearnOutcome::Failed;
            check.learnError
                = QCoreApplication::translate("DumpCheck", "the cartridge could not be read as Info reads it");
        }
    }
    return dumpCheckLines(check);
}
