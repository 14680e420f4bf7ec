#include "cli/cli_request.h"

#include <QCommandLineParser>

#include "cli/cli_database.h"
#include "session/settings_tables.h"

namespace cli {
namespace {

struct Named {
    const char* name;
    Command command;
    bool takesFile;
};

constexpr Named kCommands[] = {
    {"drives", Command::Drives, false}, {"info", Command::Info, false},          {"dump", Command::Dump, true},
    {"read-ram", Command::ReadRam, true}, {"write-ram", Command::WriteRam, true}, {"flash", Command::Flash, true},
};

QString mirroringChoices()
{
    QStringList texts;
    for (const SettingsEntry& row : MirTypes)
        texts << QLatin1String(row.text);
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

ParseResult parseRequest(const QStringList& arguments, Request* request, QString* message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Dumps, flashes and backs up Famicom/NES cartridges through the USB reader.\n\n"
        "Commands:\n"
        "  drives           the mounted removable drives and whether the reader answers on one\n"
        "  info             identify the cartridge\n"
        "  dump FILE        dump the cartridge into an iNES image (sizes from the database\n"
        "                   unless --prg/--chr are given)\n"
        "  read-ram FILE    save the cartridge's save RAM into FILE\n"
        "  write-ram FILE   write FILE into the cartridge's save RAM, unless that reads the way a\n"
        "                   cartridge without save RAM does (--force writes all the same)\n"
        "  flash FILE       write an iNES image onto a flash cartridge (--verify reads it back)\n"
        "  db list          the cartridges \"Info\" learned from verified dumps\n"
        "  db export FILE   write the learned cartridges into FILE (- for standard output)\n"
        "  db import FILE   learn the cartridges in FILE, as db export writes it (- for standard\n"
        "                   input)\n\n"
        "Exit status: 0 success, 1 the job failed, 2 usage error, 3 no reader found."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("drives, info, dump, read-ram, write-ram "
                                                                           "or flash"));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The image or save file."), QStringLiteral("[FILE]"));
    const QCommandLineOption mapper(QStringLiteral("mapper"),
                                    QStringLiteral("iNES mapper number, 0 to %1.").arg(kLastMapper),
                                    QStringLiteral("N"));
    const QCommandLineOption mirroring(QStringLiteral("mirroring"), mirroringChoices() + QLatin1Char('.'),
                                       QStringLiteral("MODE"));
    const QCommandLineOption prg(QStringLiteral("prg"),
                                 QStringLiteral("PRG size in KB: %1.").arg(sizeChoicesKb(PrgSizes)),
                                 QStringLiteral("KB"));
    const QCommandLineOption chr(QStringLiteral("chr"),
                                 QStringLiteral("CHR size in KB: %1 (0 for CHR RAM).").arg(sizeChoicesKb(ChrSizes)),
                                 QStringLiteral("KB"));
    const QCommandLineOption ram(QStringLiteral("ram"),
                                 QStringLiteral("Save RAM size in KB: %1.").arg(sizeChoicesKb(RamSizes)),
                                 QStringLiteral("KB"));
    const QCommandLineOption oldAdapter(QStringLiteral("old-adapter"),
                                        QStringLiteral("Enable old NES adapter support."));
    const QCommandLineOption verify(QStringLiteral("verify"),
                                    QStringLiteral("flash: dump the cartridge afterwards and compare it with FILE."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("write-ram: write even when the save RAM reads the way a "
                                                  "cartridge without one does."));
    const QCommandLineOption driveRoot(QStringLiteral("drive-root"),
                                       QStringLiteral("Use DIR as the reader's drive instead of looking for it."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption scripts(QStringLiteral("scripts"),
                                     QStringLiteral("The mapper script folder (default: \"mapper\" beside the "
                                                    "program)."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption passes(QStringLiteral("passes"),
                                    QStringLiteral("dump: read the cartridge N times (1 or 2); reads that differ "
                                                   "fail the dump."),
                                    QStringLiteral("N"));
    parser.addOptions({mapper, mirroring, prg, chr, ram, oldAdapter, verify, force, driveRoot, scripts, passes});

    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return ParseResult::UsageError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        *message = parser.helpText();
        return ParseResult::Help;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        *message = QStringLiteral("no command given (drives, info, dump, read-ram, write-ram, flash, db; see --help)");
        return ParseResult::UsageError;
    }
    if (positional.first() == QLatin1String("db")) {
        Request r;
        r.command = Command::Database;
        if (!parseDatabaseArguments(positional.mid(1), &r.databaseAction, &r.file, message))
            return ParseResult::UsageError;
        if (!parser.optionNames().isEmpty()) {
            *message = QStringLiteral("db takes no options");
            return ParseResult::UsageError;
        }
        *request = r;
        return ParseResult::Ok;
    }
    const Named* named = nullptr;
    for (const Named& candidate : kCommands) {
        if (positional.first() == QLatin1String(candidate.name))
            named = &candidate;
    }
    if (!named) {
        *message = QStringLiteral("unknown command \"%1\" (see --help)").arg(positional.first());
        return ParseResult::UsageError;
    }
    const int wanted = named->takesFile ? 2 : 1;
    if (positional.size() != wanted) {
        *message = named->takesFile ? QStringLiteral("%1 needs one FILE").arg(QLatin1String(named->name))
                                    : QStringLiteral("%1 takes no FILE").arg(QLatin1String(named->name));
        return ParseResult::UsageError;
    }
    Request r;
    r.command = named->command;
    if (named->takesFile)
        r.file = positional.at(1);
    if (parser.isSet(mapper)) {
        bool ok = false;
        const int value = parser.value(mapper).toInt(&ok);
        if (!ok || value < 0 || value > kLastMapper) {
            *message = QStringLiteral("--mapper wants a number from 0 to %1").arg(kLastMapper);
            return ParseResult::UsageError;
        }
        r.mapper = value;
    }
    int32_t value = 0;
    if (parser.isSet(mirroring)) {
        if (!parseMirroring(parser.value(mirroring), &value)) {
            *message = QStringLiteral("--mirroring wants ") + mirroringChoices();
            return ParseResult::UsageError;
        }
        r.mirroring = value;
    }
    if (parser.isSet(prg)) {
        if (!parseSizeKb(parser.value(prg), PrgSizes, &value)) {
            *message = QStringLiteral("--prg wants %1 (KB)").arg(sizeChoicesKb(PrgSizes));
            return ParseResult::UsageError;
        }
        r.prgSize = value;
    }
    if (parser.isSet(chr)) {
        if (!parseSizeKb(parser.value(chr), ChrSizes, &value)) {
            *message = QStringLiteral("--chr wants %1 (KB)").arg(sizeChoicesKb(ChrSizes));
            return ParseResult::UsageError;
        }
        r.chrSize = value;
    }
    if (parser.isSet(ram)) {
        if (!parseSizeKb(parser.value(ram), RamSizes, &value)) {
            *message = QStringLiteral("--ram wants %1 (KB)").arg(sizeChoicesKb(RamSizes));
            return ParseResult::UsageError;
        }
        r.ramSize = value;
    }
    r.oldAdapter = parser.isSet(oldAdapter);
    r.verify = parser.isSet(verify);
    if (r.verify && r.command != Command::Flash) {
        *message = QStringLiteral("--verify belongs to flash");
        return ParseResult::UsageError;
    }
    r.force = parser.isSet(force);
    if (r.force && r.command != Command::WriteRam) {
        *message = QStringLiteral("--force belongs to write-ram");
        return ParseResult::UsageError;
    }
    if (parser.isSet(passes)) {
        const QString value = parser.value(passes).trimmed();
        if ((value != QLatin1String("1") && value != QLatin1String("2")) || r.command != Command::Dump) {
            *message = QStringLiteral("--passes belongs to dump and wants 1 or 2");
            return ParseResult::UsageError;
        }
        r.passes = value.toInt();
    }
    r.driveRoot = parser.value(driveRoot);
    r.scriptsFolder = parser.value(scripts);
    *request = r;
    return ParseResult::Ok;
}

} // namespace cli
