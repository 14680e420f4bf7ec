#include "session/outcome_lines.h"

#include <QCoreApplication>

#include "jobs/printable_path.h"
#include "jobs/text_contexts.h"
#include "session/job_end.h"
#include "session/save_ram_check.h"
#include "session/text_contexts.h"

namespace {

// The main tab's texts, which both shells show.
struct MainTabTexts {
    Q_DECLARE_TR_FUNCTIONS(MainTab)
};

QString fromUtf16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

QStringList readerFailureLines(IdentifyOutcome outcome)
{
    switch (outcome) {
    case IdentifyOutcome::NoDevice:
        return {MainTabTexts::tr("Can not open FC Vedori."),
                MainTabTexts::tr(
                    "Check that the reader is plugged in and shows up as a removable drive, then try again.")};
    case IdentifyOutcome::Disconnected:
        return {MainTabTexts::tr("The reader was disconnected or replaced; press Info to find it again.")};
    case IdentifyOutcome::Busy:
        return {MainTabTexts::tr("The reader is busy with another program; try again when its job has ended.")};
    case IdentifyOutcome::LockFailed:
        return {MainTabTexts::tr("The reader could not be locked against other programs, so it was left untouched; "
                                 "check that its folder can be read.")};
    case IdentifyOutcome::InitFailed:
        return {MainTabTexts::tr("Initialize device error.")};
    case IdentifyOutcome::ReadFailed:
        return {MainTabTexts::tr("Read cartridge error.")};
    case IdentifyOutcome::Unstable:
        return {MainTabTexts::tr("The cassette is unstable, try to re-plug.")};
    case IdentifyOutcome::Cancelled:
        return {MainTabTexts::tr("Info was cancelled; the settings were left as they were.")};
    case IdentifyOutcome::NoAnswer:
        // The script host says the same of a job's reader, in the worker's words.
        return {FamicomThreadTexts::tr(
            "The reader stopped answering; unplug it and plug it in again, then press Info.")};
    case IdentifyOutcome::Blank:
    case IdentifyOutcome::Unknown:
    case IdentifyOutcome::Known:
    case IdentifyOutcome::SaveRamChanged:
        break;
    }
    return {};
}

namespace {

// What came of teaching "Info" a cartridge, after a verified dump or a search that found it.
QStringList learnLines(bool tried, LearnOutcome learned, const QString& error)
{
    if (tried && learned == LearnOutcome::Learned)
        return {DumpCheckTexts::tr("Info will know this cartridge from now on.")};
    if (tried && learned == LearnOutcome::Failed)
        return {DumpCheckTexts::tr("Info could not learn this cartridge: %1").arg(error)};
    return {};
}

QString mapperList(const std::vector<int32_t>& mappers)
{
    QStringList numbers;
    for (int32_t mapper : mappers)
        numbers << QString::number(mapper);
    return numbers.join(QStringLiteral(", "));
}

// What the search by reading did, after the lines of a cartridge it did not find.
QStringList searchLines(const SearchReport& search)
{
    if (search.mappersTried.empty())
        return {MainTabTexts::tr("Its power-on view matches no title in the database, and no board was tried.")};
    QStringList lines{MainTabTexts::tr("Boards tried, by mapper: %1. None gave the CRC-32s of a title in the database.")
                          .arg(mapperList(search.mappersTried))};
    if (!search.mappersHeldBack.empty())
        lines << MainTabTexts::tr("Tried only in part, as their scripts also write below $8000: mapper %1. Allow "
                                  "writes below $8000 for this cartridge to try them fully.")
                     .arg(mapperList(search.mappersHeldBack));
    return lines;
}

QStringList foundLines(const Identification& result)
{
    QStringList lines;
    if (result.search.byPowerOnView)
        lines << MainTabTexts::tr("Found by the CRC-32 of what the cartridge shows at power-on, without a write.");
    else
        lines << MainTabTexts::tr("Found by dumping it as mapper %1 and matching the CRC-32s in the database.")
                     .arg(result.info.mapper);
    if (result.search.chrUnchecked)
        lines << MainTabTexts::tr("Its CHR was not checked: this board switches it by writes below $8000, which Info "
                                  "does not do unless it is allowed for this cartridge. The dump's verdict checks it.");
    return lines << learnLines(result.learnTried, result.learned, result.learnError);
}

QStringList saveRamChangedLines(const SearchReport& search)
{
    return {MainTabTexts::tr("Info stopped: trying mapper %1 changed %2 of the 8192 bytes that $6000-$7FFF reads, "
                             "where a battery save lives.")
                .arg(search.ramChangedBy)
                .arg(search.ramBytesChanged),
            MainTabTexts::tr("This is a check, not a backup: nothing was saved before the trial. Set the mapper "
                             "yourself and read the save with Read RAM before anything else.")};
}

} // namespace

QStringList identificationLines(const Identification& result)
{
    const CartridgeInfo& cart = result.info;
    switch (result.outcome) {
    case IdentifyOutcome::Blank:
        return {MainTabTexts::tr("Find black Cartridge."),
                MainTabTexts::tr("Also maybe it's broken or not insert a cartrigde."),
                MainTabTexts::tr("Every byte read as $FF, as from an empty slot or an erased flash cartridge: seat the "
                                 "cartridge firmly and try again.")};
    case IdentifyOutcome::Unknown: {
        QStringList lines{
            MainTabTexts::tr("Cartridge information is not in built-in database."),
            MainTabTexts::tr("Try manual-setting and dump."),
            MainTabTexts::tr("The settings are back at their start values; set the mapper and sizes for this "
                             "cartridge before you dump."),
            MainTabTexts::tr("Debug information: ") + QString::number(result.crc, 16),
            MainTabTexts::tr("That is the CRC-32 of CPU $E000-$FFFF, the key by which the database knows a "
                             "cartridge; give it when you report this cartridge.")};
        if (result.searched)
            lines << searchLines(result.search);
        return lines;
    }
    case IdentifyOutcome::SaveRamChanged:
        return saveRamChangedLines(result.search);
    case IdentifyOutcome::Known:
        break;
    default:
        return readerFailureLines(result.outcome);
    }
    QStringList lines{MainTabTexts::tr("\r\n--Cartridge information--")};
    if (cart.title)
        lines << MainTabTexts::tr("Title: ") + fromUtf16(cart.title);
    if (cart.localTitle)
        lines << MainTabTexts::tr("Description: ") + fromUtf16(cart.localTitle);
    if (cart.publisher)
        lines << MainTabTexts::tr("Publisher: ") + fromUtf16(cart.publisher);
    if (cart.date)
        lines << MainTabTexts::tr("Year: ") + fromUtf16(cart.date);
    lines << MainTabTexts::tr("PRG Size: ") + QString::number(cart.prgSize / 1024) + QStringLiteral("KB");
    lines << MainTabTexts::tr("CHR Size: ") + QString::number(cart.chrSize / 1024) + QStringLiteral("KB");
    if (result.searched)
        lines << foundLines(result);
    return lines;
}

QStringList missingScriptLines(const QString& scriptPath)
{
    return {MainTabTexts::tr("Not exists script file :"), scriptPath};
}

QStringList imageCheckLines(ImageCheck check)
{
    switch (check) {
    case ImageCheck::TooShort:
        return {MainTabTexts::tr("ROM file length error.")};
    case ImageCheck::NotInes:
        return {MainTabTexts::tr("ROM File format not suppor."),
                MainTabTexts::tr("Only iNES images can be flashed: .nes files whose first bytes are \"NES\" and $1A.")};
    case ImageCheck::MapperTooLarge:
        return {MainTabTexts::tr("The image's NES 2.0 header names a mapper above 255, for which there is no script.")};
    case ImageCheck::Accepted:
        break;
    }
    return {};
}

QString jobStartMessage(JobOperation operation, const QString& fileName)
{
    QString caption;
    switch (operation) {
    case JobOperation::DumpRom:
        caption = MainTabTexts::tr("Reading data from ROM to file:");
        break;
    case JobOperation::ReadRam:
        caption = MainTabTexts::tr("Reading save to file:");
        break;
    case JobOperation::FlashRom:
        caption = MainTabTexts::tr("Writing rom to cartridge from file:");
        break;
    case JobOperation::WriteRam:
        caption = MainTabTexts::tr("Writing save to cartridge from file:");
        break;
    }
    return caption + QLatin1Char('\n') + printablePath(fileName);
}

QString jobEndMessage(int err)
{
    return err ? MainTabTexts::tr(">Success!") : MainTabTexts::tr(">Operation failure.");
}

QStringList dumpVerdictLines(const JobEnd& end)
{
    const DumpCheck& check = end.check;
    const QString cleanAndDumpAgain = DumpCheckTexts::tr(
        "Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when two reads agree.");
    QStringList lines;
    switch (check.verdict) {
    case DumpVerdict::Verified:
        lines << DumpCheckTexts::tr("This dump matches the known good dump of %1.").arg(check.name);
        lines << learnLines(end.learnTried, end.learned, end.learnError);
        break;
    case DumpVerdict::PrgOnly:
        lines << DumpCheckTexts::tr("The PRG matches a known good dump of %1, but the CHR matches none: the contacts "
                                    "may be dirty or the CHR size wrong.")
                     .arg(check.name)
              << cleanAndDumpAgain;
        break;
    case DumpVerdict::NoMatch:
        lines << DumpCheckTexts::tr(
            "No known good dump has these CRCs: the contacts may be dirty or the settings wrong.")
              << cleanAndDumpAgain;
        break;
    case DumpVerdict::NotInDatabase:
        lines << DumpCheckTexts::tr("The database has no cartridge of mapper %1 with these sizes, so this dump "
                                    "cannot be checked against a known good one.")
                     .arg(check.facts.mapper);
        break;
    }
    return lines;
}

QStringList jobEndLines(const JobEnd& end)
{
    // Any other value closes the job with the rule alone.
    if (end.err != 0 && end.err != 1)
        return {};
    QStringList lines{jobEndMessage(end.err)};
    if (end.dumped)
        lines << dumpVerdictLines(end);
    if (end.saveRamAbsent)
        lines << absentSaveRamWarning();
    return lines;
}

QString ramSizeMissingMessage()
{
    return MainTabTexts::tr("Please set ram size.");
}
