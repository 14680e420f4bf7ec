#include "cli/request_parser.h"

#include <utility>
#include <vector>

#include <QCommandLineParser>

#include "cli/command_table.h"
#include "cli/text_contexts.h"
#include "session/settings_tables.h"

#include "cartovex_version.h"

namespace cli {
namespace {


QString mirroringChoices()
{
    QStringList texts;
    for (const SettingsEntry& row : MirTypes)
        texts << QLatin1String(row.text);
    return choiceList(texts);
}

// An option's description, after the commands that take it when not every one does.
QString forCommands(unsigned options, const QString& description)
{
    return CommandLineTexts::tr("%1: %2").arg(CommandTable::names(options), description);
}

struct Options {
    QCommandLineOption mapper{QStringLiteral("mapper"),
                              CommandLineTexts::tr("iNES mapper number, 0 to %1.").arg(kLastMapper),
                              QStringLiteral("N")};
    QCommandLineOption mirroring{QStringLiteral("mirroring"), mirroringChoices() + QLatin1Char('.'),
                                 QStringLiteral("MODE")};
    QCommandLineOption prg{QStringLiteral("prg"),
                           CommandLineTexts::tr("PRG size in KB: %1.").arg(sizeChoicesKb(PrgSizes)),
                           QStringLiteral("KB")};
    QCommandLineOption chr{QStringLiteral("chr"),
                           CommandLineTexts::tr("CHR size in KB: %1 (0 for CHR RAM).").arg(sizeChoicesKb(ChrSizes)),
                           QStringLiteral("KB")};
    QCommandLineOption ram{QStringLiteral("ram"),
                           CommandLineTexts::tr("Save RAM size in KB: %1.").arg(sizeChoicesKb(RamSizes)),
                           QStringLiteral("KB")};
    QCommandLineOption oldAdapter{QStringLiteral("old-adapter"),
                                  CommandLineTexts::tr("Enable old NES adapter support.")};
    QCommandLineOption header{QStringLiteral("header"),
                              CommandLineTexts::tr("The dump's header: ines (the default) or nes2, which gives a "
                                                   "known good dump the catalogue's own NES 2.0 header."),
                              QStringLiteral("ines|nes2")};
    QCommandLineOption verify{
        QStringLiteral("verify"),
        forCommands(kVerifyOption, CommandLineTexts::tr("dump the cartridge afterwards and compare it with FILE."))};
    QCommandLineOption force{
        QStringLiteral("force"),
        forCommands(kForceOption, CommandLineTexts::tr("write even when the save RAM reads the way a cartridge "
                                                       "without one does."))};
    QCommandLineOption passes{
        QStringLiteral("passes"),
        forCommands(kPassesOption, CommandLineTexts::tr("read the cartridge N times (1 or 2); reads that differ "
                                                        "fail the dump.")),
        QStringLiteral("N")};
    QCommandLineOption readOnly{
        QStringLiteral("read-only"),
        forCommands(kReadOnlyOption, CommandLineTexts::tr("identify from what the cartridge shows at power-on "
                                                          "alone, trying no board (nothing is written)."))};
    QCommandLineOption lowWrites{
        QStringLiteral("allow-low-writes"),
        forCommands(kLowWritesOption, CommandLineTexts::tr("let identification try boards whose scripts write "
                                                           "below $8000 (MMC5, $6000 latches), where a battery "
                                                           "save lives."))};
    QCommandLineOption driveRoot{QStringLiteral("drive-root"),
                                 CommandLineTexts::tr("Use DIR as the reader's drive instead of looking for it."),
                                 QStringLiteral("DIR")};
    QCommandLineOption scripts{
        QStringLiteral("scripts"),
        CommandLineTexts::tr("The mapper script folder (default: \"mapper\" beside the program)."),
        QStringLiteral("DIR")};

    // The options of each group beyond the global ones, which every command takes.
    std::vector<std::pair<unsigned, const QCommandLineOption*>> groups() const
    {
        return {{kSettingsOptions, &mapper}, {kSettingsOptions, &mirroring}, {kSettingsOptions, &prg},
                {kSettingsOptions, &chr},    {kSettingsOptions, &ram},       {kSettingsOptions, &oldAdapter},
                {kSettingsOptions, &header},
                {kVerifyOption, &verify},    {kForceOption, &force},         {kPassesOption, &passes},
                {kReadOnlyOption, &readOnly}, {kLowWritesOption, &lowWrites}};
    }
};

QString helpDescription()
{
    return CommandLineTexts::tr("Dumps, flashes and backs up Famicom/NES cartridges through the USB reader.")
        + QStringLiteral("\n\n") + CommandLineTexts::tr("Commands:") + QLatin1Char('\n') + CommandTable::help()
        + QLatin1Char('\n')
        + CommandLineTexts::tr("Every command takes --drive-root and --scripts, also one that has no use for them,\n"
                               "so that one alias serves them all.")
        + QLatin1Char('\n')
        + CommandLineTexts::tr("Exit status: 0 success, 1 the job failed, 2 usage error, 3 no reader found.");
}

// The options of the settings box, into request; false, with message, on a value out of its table.
bool takeSettings(const QCommandLineParser& parser, const Options& o, Request* r, QString* message)
{
    if (parser.isSet(o.mapper)) {
        bool ok = false;
        const int value = parser.value(o.mapper).toInt(&ok);
        if (!ok || value < 0 || value > kLastMapper) {
            *message = CommandLineTexts::tr("--mapper wants a number from 0 to %1").arg(kLastMapper);
            return false;
        }
        r->mapper = value;
    }
    int32_t value = 0;
    if (parser.isSet(o.mirroring)) {
        if (!parseMirroring(parser.value(o.mirroring), &value)) {
            *message = CommandLineTexts::tr("--mirroring wants %1").arg(mirroringChoices());
            return false;
        }
        r->mirroring = value;
    }
    if (parser.isSet(o.prg)) {
        if (!parseSizeKb(parser.value(o.prg), PrgSizes, &value)) {
            *message = CommandLineTexts::tr("--prg wants %1 (KB)").arg(sizeChoicesKb(PrgSizes));
            return false;
        }
        r->prgSize = value;
    }
    if (parser.isSet(o.chr)) {
        if (!parseSizeKb(parser.value(o.chr), ChrSizes, &value)) {
            *message = CommandLineTexts::tr("--chr wants %1 (KB)").arg(sizeChoicesKb(ChrSizes));
            return false;
        }
        r->chrSize = value;
    }
    if (parser.isSet(o.ram)) {
        if (!parseSizeKb(parser.value(o.ram), RamSizes, &value)) {
            *message = CommandLineTexts::tr("--ram wants %1 (KB)").arg(sizeChoicesKb(RamSizes));
            return false;
        }
        r->ramSize = value;
    }
    r->oldAdapter = parser.isSet(o.oldAdapter);
    if (parser.isSet(o.header)) {
        const QString header = parser.value(o.header);
        if (header != QLatin1String("ines") && header != QLatin1String("nes2")) {
            *message = CommandLineTexts::tr("--header wants ines or nes2");
            return false;
        }
        r->nes2Header = header == QLatin1String("nes2");
    }
    return true;
}

} // namespace

ParseResult parseRequest(const QStringList& arguments, Request* request, QString* message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(helpDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), CommandTable::names());
    parser.addPositionalArgument(QStringLiteral("FILE"), CommandLineTexts::tr("The image or save file."),
                                 QStringLiteral("[FILE]"));
    const Options o;
    parser.addOptions({o.mapper, o.mirroring, o.prg, o.chr, o.ram, o.oldAdapter, o.header, o.verify, o.force, o.driveRoot,
                       o.scripts, o.passes, o.readOnly, o.lowWrites});

    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return ParseResult::UsageError;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        *message = parser.helpText();
        return ParseResult::Help;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        *message = QStringLiteral("cartovex-cli " CARTOVEX_VERSION "\n");
        return ParseResult::Help;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        *message = CommandLineTexts::tr("no command given (%1; see --help)").arg(CommandTable::names());
        return ParseResult::UsageError;
    }
    Request r;
    r.command = CommandTable::find(positional.first());
    if (!r.command) {
        *message = CommandLineTexts::tr("unknown command \"%1\" (%2; see --help)")
                       .arg(positional.first(), CommandTable::names());
        return ParseResult::UsageError;
    }
    const CommandRow& row = *r.command;
    if (!row.takeWords(row, positional.mid(1), &r, message))
        return ParseResult::UsageError;
    for (const auto& [group, option] : o.groups()) {
        if (parser.isSet(*option) && !(row.options & group)) {
            *message = CommandLineTexts::tr("--%1 belongs to %2")
                           .arg(option->names().first(), CommandTable::names(group));
            return ParseResult::UsageError;
        }
    }
    if (!takeSettings(parser, o, &r, message))
        return ParseResult::UsageError;
    r.verify = parser.isSet(o.verify);
    r.force = parser.isSet(o.force);
    r.readOnly = parser.isSet(o.readOnly);
    r.lowWrites = parser.isSet(o.lowWrites);
    if (parser.isSet(o.passes)) {
        const QString value = parser.value(o.passes).trimmed();
        if (value != QLatin1String("1") && value != QLatin1String("2")) {
            *message = CommandLineTexts::tr("--passes wants 1 or 2");
            return ParseResult::UsageError;
        }
        r.passes = value.toInt();
    }
    r.driveRoot = parser.value(o.driveRoot);
    r.scriptsFolder = parser.value(o.scripts);
    *request = r;
    return ParseResult::Ok;
}

} // namespace cli
