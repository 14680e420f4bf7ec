#include "session/outcome_lines.h"

#include <QCoreApplication>

#include "jobs/printable_path.h"
#include "session/dump_check.h"

namespace {

// The main tab's texts, in its translation context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(MainTab)
};

QString fromUtf16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

QStringList identificationLines(const Identification& result)
{
    const CartridgeInfo& cart = result.info;
    switch (result.outcome) {
    case IdentifyOutcome::NoDevice:
        return {Words::tr("Can not open FC Vedori.")};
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
        return {Words::tr("The reader stopped answering; unplug it and plug it in again, then press Info.")};
    case IdentifyOutcome::Blank:
        return {Words::tr("Find black Cartridge."), Words::tr("Also maybe it's broken or not insert a cartrigde.")};
    case IdentifyOutcome::Unknown:
        return {Words::tr("Cartridge information is not in built-in database."),
                Words::tr("Try manual-setting and dump."),
                Words::tr("The settings are back at their start values; set the mapper and sizes for this "
                          "cartridge before you dump."),
                Words::tr("Debug information: ") + QString::number(result.crc, 16)};
    case IdentifyOutcome::Known:
        break;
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

QString probeMessage(ProbeOutcome outcome)
{
    switch (outcome) {
    case ProbeOutcome::NoDevice:
        return Words::tr("Can not open FC Vedori.");
    case ProbeOutcome::InitFailed:
        return Words::tr("Initialize device error.");
    case ProbeOutcome::Busy:
        return Words::tr("The reader is busy with another program; try again when its job has ended.");
    case ProbeOutcome::LockFailed:
        return Words::tr("The reader could not be locked against other programs, so it was left untouched; "
                         "check that its folder can be read.");
    case ProbeOutcome::Disconnected:
        return Words::tr("The reader was disconnected or replaced; press Info to find it again.");
    case ProbeOutcome::Ready:
        break;
    }
    return {};
}

QStringList missingScriptLines(const QString& scriptPath)
{
    return {Words::tr("Not exists script file :"), scriptPath};
}

QString imageCheckMessage(ImageCheck check)
{
    switch (check) {
    case ImageCheck::TooShort:
        return Words::tr("ROM file length error.");
    case ImageCheck::NotInes:
        return Words::tr("ROM File format not suppor.");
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

QStringList jobEndLines(const CartridgeJob& job, int err)
{
    if (err == 0)
        return {jobEndMessage(0)};
    if (err != 1)
        return {};
    return QStringList{jobEndMessage(1)} + afterDumpLines(job);
}

QString ramSizeMissingMessage()
{
    return Words::tr("Please set ram size.");
}
