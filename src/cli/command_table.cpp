#include "cli/command_table.h"

#include "cli/commands.h"
#include "cli/text_contexts.h"

namespace cli {
namespace {

constexpr int kSummaryColumn = 19;

} // namespace

const std::vector<CommandRow>& CommandTable::rows()
{
    static const std::vector<CommandRow> table = {
        {"drives", {{"", QT_TR_NOOP("the mounted removable drives and whether the reader answers on one")}},
         kSettingsOptions, takeNoWords, listDrives},
        {"info", {{"", QT_TR_NOOP("identify the cartridge")}}, kSettingsOptions | kReadOnlyOption | kLowWritesOption,
         takeNoWords, showInfo},
        {"dump",
         {{"FILE", QT_TR_NOOP("dump the cartridge into an iNES image (sizes from the database\n"
                              "unless --prg/--chr are given)")}},
         kSettingsOptions | kPassesOption | kLowWritesOption, takeOneFile, dumpCartridge},
        {"read-ram", {{"FILE", QT_TR_NOOP("save the cartridge's save RAM into FILE")}}, kSettingsOptions,
         takeOneFile, readSaveRam},
        {"write-ram",
         {{"FILE", QT_TR_NOOP("write FILE into the cartridge's save RAM, unless that reads the way a\n"
                              "cartridge without save RAM does (--force writes all the same)")}},
         kSettingsOptions | kForceOption, takeOneFile, writeSaveRam},
        {"flash", {{"FILE", QT_TR_NOOP("write an iNES image onto a flash cartridge (--verify reads it back)")}},
         kSettingsOptions | kVerifyOption, takeOneFile, flashCartridge},
        {"db",
         {{"list", QT_TR_NOOP("the cartridges \"Info\" learned from verified dumps")},
          {"export FILE", QT_TR_NOOP("write the learned cartridges into FILE (- for standard output)")},
          {"import FILE", QT_TR_NOOP("learn the cartridges in FILE, as db export writes it (- for standard\n"
                                     "input)")}},
         kNoOptions, takeDatabaseWords, runDatabaseCommand, true},
    };
    return table;
}

const CommandRow* CommandTable::find(const QString& name)
{
    for (const CommandRow& row : rows()) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

QString CommandTable::names(unsigned options)
{
    QStringList names;
    for (const CommandRow& row : rows()) {
        if ((row.options & options) == options)
            names << QLatin1String(row.name);
    }
    return choiceList(names);
}

QString CommandTable::help()
{
    const QString indent(kSummaryColumn, QLatin1Char(' '));
    QString text;
    for (const CommandRow& row : rows()) {
        for (const CommandUsage& usage : row.usages) {
            QString start = QStringLiteral("  ") + QLatin1String(row.name);
            if (*usage.words)
                start += QLatin1Char(' ') + QLatin1String(usage.words);
            // A name and words too long for the column get a line of their own.
            start = start.size() < kSummaryColumn - 1 ? start.leftJustified(kSummaryColumn, QLatin1Char(' '))
                                                      : start + QLatin1Char('\n') + indent;
            text += start + tr(usage.summary).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent)
                + QLatin1Char('\n');
        }
    }
    return text;
}

bool takeNoWords(const CommandRow& row, const QStringList& words, Request*, QString* message)
{
    if (words.isEmpty())
        return true;
    *message = CommandLineTexts::tr("%1 takes no FILE").arg(QLatin1String(row.name));
    return false;
}

bool takeOneFile(const CommandRow& row, const QStringList& words, Request* request, QString* message)
{
    if (words.size() != 1) {
        *message = CommandLineTexts::tr("%1 needs one FILE").arg(QLatin1String(row.name));
        return false;
    }
    request->file = words.first();
    return true;
}

QString choiceList(const QStringList& choices)
{
    if (choices.size() < 2)
        return choices.value(0);
    return CommandLineTexts::tr("%1 or %2").arg(choices.mid(0, choices.size() - 1).join(QStringLiteral(", ")),
                                                choices.last());
}

} // namespace cli
