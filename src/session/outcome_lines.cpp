#include "session/outcome_lines.h"

#include <QCoreApplication>

#include "jobs/printable_path.h"
#include "session/job_end.h"
#include "session/save_ram_check.h"

namespace {

// The main tab's texts, in its translation context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(MainTab)
};

// What a finished dump is.
struct Verdict {
    Q_DECLARE_TR_FUNCTIONS(DumpCheck)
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
        return {Words::tr("Can not open FC Vedori."),
                Words::tr("Check that the reader is plugged in and shows up as a removable drive, then try again.")};
    case IdentifyOutcome::Disconnected:
        return {Words::tr("The reader was disconnected or replaced; press Info to find it again.")};
    case IdentifyOutcome::Busy:
        return {Words::tr("The reader is busy with another program; try again when its job has ended.")};
    case IdentifyOutcome::LockFailed:
        return {Words::tr("The reader could not be locked against other programs, so it was left untouched; "
                          "check that its folder can be read.")};
    case IdentifyOutcome::InitFailed:
        return {Words::tr("Initialize device error.")};
    case IdentifyOutcome::ReadFailed:
        return {Words::tr("Read cartridge error.")};
    case IdentifyOutcome::Unstable:
        return {Words::tr("The cassette is unstable, try to re-plug.")};
    case IdentifyOutcome::Cancelled:
        return {Words::tr("Info was cancelled; the settings were left as they were.")};
    case IdentifyOutcome::NoAnswer:
        // The script host says the same of a job's reader, in the worker's words.
        return {QCoreApplication::translate(
            "FamicomThread", "The reader stopped answering; unplug it and plug it in again, then press Info.")};
    case IdentifyOutcome::Blank:
    case IdentifyOutcome::Unknown:
    case IdentifyOutcome::Known:
        break;
    }
    return {};
}

QStringList identificationLines(const Identification& result)
{
    const CartridgeInfo& cart = result.info;
    switch (result.outcome) {
    case IdentifyOutcome::Blank:
        return {Words::tr("Find black Cartridge."), Words::tr("Also maybe it's broken or not insert a cartrigde."),
                Words::tr("Every byte read as $FF, as from an empty slot or an erased flash cartridge: seat the "
                          "cartridge firmly and try again.")};
    case IdentifyOutcome::Unknown:
        return {Words::tr("Cartridge information is not in built-in database."),
                Words::tr("Try manual-setting and dump."),
                Words::tr("The settings are back at their start values; set the mapper and sizes for this "
                          "cartridge before you dump."),
                Words::tr("Debug information: ") + QString::number(result.crc, 16),
                Words::tr("That is the CRC-32 of CPU $E000-$FFFF, the key by which the database knows a "
                          "cartridge; give it when you report this cartridge.")};
    case IdentifyOutcome::Known:
        break;
    default:
        return readerFailureLines(result.outcome);
    }
    QStringList lines{Words::tr("\r\n--Cartridge information--")};
    if (cart.title)
        lines << Words::tr("Title: ") + fromUtf16(cart.title);
    if (cart.localTitle)
        lines << Words::tr("Description: ") + fromUtf16(cart.localTitle);
    if (cart.publisher)
        lines << Words::tr("Publisher: ") + fromUtf16(cart.publisher);
    if (cart.date)
        lines << Words::tr("Year: ") + fromUtf16(cart.date);
    lines << Words::tr("PRG Size: ") + QString::number(cart.prgSize / 1024) + QStringLiteral("KB");
    lines << Words::tr("CHR Size: ") + QString::number(cart.chrSize / 1024) + QStringLiteral("KB");
    return lines;
}

QStringList missingScriptLines(const QString& scriptPath)
{
    return {Words::tr("Not exists script file :"), scriptPath};
}

QStringList imageCheckLines(ImageCheck check)
{
    switch (check) {
    case ImageCheck::TooShort:
        return {Words::tr("ROM file length error.")};
    case ImageCheck::NotInes:
        return {Words::tr("ROM File format not suppor."),
                Words::tr("Only iNES images can be flashed: .nes files whose first bytes are \"NES\" and $1A.")};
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
        caption = Words::tr("Reading data from ROM to file:");
        break;
    case JobOperation::ReadRam:
        caption = Words::tr("Reading save to file:");
        break;
    case JobOperation::FlashRom:
        caption = Words::tr("Writing rom to cartridge from file:");
        break;
    case JobOperation::WriteRam:
        caption = Words::tr("Writing save to cartridge from file:");
        break;
    }
    return caption + QLatin1Char('\n') + printablePath(fileName);
}

QString jobEndMessage(int err)
{
    return err ? Words::tr(">Success!") : Words::tr(">Operation failure.");
}

QStringList dumpVerdictLines(const JobEnd& end)
{
    const DumpCheck& check = end.check;
    const QString cleanAndDumpAgain = Verdict::tr(
        "Clean the contacts and dump again; cartovex-cli dump --passes 2 keeps a dump only when two reads agree.");
    QStringList lines;
    switch (check.verdict) {
    case DumpVerdict::Verified:
        lines << Verdict::tr("This dump matches the known good dump of %1.").arg(check.name);
        if (end.learnTried && end.learned == LearnOutcome::Learned)
            lines << Verdict::tr("Info will know this cartridge from now on.");
        else if (end.learnTried && end.learned == LearnOutcome::Failed)
            lines << Verdict::tr("Info could not learn this cartridge: %1").arg(end.learnError);
        break;
    case DumpVerdict::PrgOnly:
        lines << Verdict::tr("The PRG matches a known good dump of %1, but the CHR matches none: the contacts may be "
                             "dirty or the CHR size wrong.")
                     .arg(check.name)
              << cleanAndDumpAgain;
        break;
    case DumpVerdict::NoMatch:
        lines << Verdict::tr("No known good dump has these CRCs: the contacts may be dirty or the settings wrong.")
              << cleanAndDumpAgain;
        break;
    case DumpVerdict::NotInDatabase:
        lines << Verdict::tr("The database has no cartridge of mapper %1 with these sizes, so this dump cannot be "
                             "checked against a known good one.")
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
    return Words::tr("Please set ram size.");
}
