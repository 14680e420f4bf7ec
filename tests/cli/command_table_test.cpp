// The command line's parser, help and usage messages are built from one table of commands; these
// catch a command the help or a usage message leaves out, and options going to the wrong command.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "cli/command_table.h"
#include "cli/request_parser.h"

namespace {

using cli::CommandTable;
using cli::ParseResult;
using cli::Request;

struct Parsed {
    ParseResult result;
    Request request;
    QString message;
};

Parsed parse(const QStringList& words)
{
    // The help names the program, which needs an application.
    static int argc = 1;
    static char name[] = "cartovex-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    Parsed p;
    p.result = cli::parseRequest(QStringList{"cartovex-cli"} + words, &p.request, &p.message);
    return p;
}

TEST(CommandTable, HelpAndUsageNameEveryCommand)
{
    const QString help = parse({"--help"}).message;
    const QString missing = parse({}).message;
    const QString unknown = parse({"bogus"}).message;
    ASSERT_FALSE(CommandTable::rows().empty());
    for (const cli::CommandRow& row : CommandTable::rows()) {
        const QString name = QLatin1String(row.name);
        EXPECT_TRUE(help.contains("\n  " + name + " ")) << row.name << "\n" << help.toStdString();
        EXPECT_TRUE(missing.contains(name)) << row.name << ": " << missing.toStdString();
        EXPECT_TRUE(unknown.contains(name)) << row.name << ": " << unknown.toStdString();
        EXPECT_EQ(CommandTable::find(name), &row);
    }
    EXPECT_EQ(CommandTable::names(), "drives, info, dump, read-ram, write-ram, flash or db");
    // A summary that goes on in a second line keeps to its column.
    EXPECT_TRUE(help.contains("  dump FILE        dump the cartridge into an iNES image (sizes from the database\n"
                              "                   unless --prg/--chr are given)\n"))
        << help.toStdString();
    EXPECT_TRUE(help.contains("  db import FILE   learn the cartridges")) << help.toStdString();
}

TEST(CommandTable, EachCommandTakesItsWordsAndOptions)
{
    const struct {
        QStringList words;
        const char* command;  // null for a usage error
        const char* message;  // the usage error's words, or the file taken
    } cases[] = {
        {{"info"}, "info", ""},
        {{"info", "x.nes"}, nullptr, "info takes no FILE"},
        {{"dump"}, nullptr, "dump needs one FILE"},
        {{"dump", "x.nes", "--passes", "2", "--mapper", "4"}, "dump", "x.nes"},
        {{"dump", "x.nes", "--passes", "3"}, nullptr, "--passes wants 1 or 2"},
        {{"info", "--passes", "2"}, nullptr, "--passes belongs to dump"},
        {{"read-ram", "x.sav", "--verify"}, nullptr, "--verify belongs to flash"},
        {{"read-ram", "x.sav", "--force"}, nullptr, "--force belongs to write-ram"},
        {{"write-ram", "x.sav", "--force"}, "write-ram", "x.sav"},
        {{"flash", "x.nes", "--verify"}, "flash", "x.nes"},
        {{"db", "export", "rows.tsv"}, "db", "rows.tsv"},
        {{"db", "forget"}, nullptr, "db wants list, export FILE or import FILE"},
        {{"db", "list", "--mapper", "4"}, nullptr,
         "--mapper belongs to drives, info, dump, read-ram, write-ram or flash"},
        // The global options go with every command, so that one alias serves them all.
        {{"db", "list", "--drive-root", "/media/vr", "--scripts", "mapper"}, "db", ""},
        {{"drives", "--drive-root", "/media/vr", "--scripts", "mapper"}, "drives", ""},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.words);
        const std::string shown = c.words.join(' ').toStdString();
        if (!c.command) {
            EXPECT_EQ(p.result, ParseResult::UsageError) << shown;
            EXPECT_EQ(p.message, QString::fromUtf8(c.message)) << shown;
            continue;
        }
        ASSERT_EQ(p.result, ParseResult::Ok) << shown << ": " << p.message.toStdString();
        ASSERT_NE(p.request.command, nullptr);
        EXPECT_STREQ(p.request.command->name, c.command) << shown;
        EXPECT_EQ(p.request.file, QString::fromUtf8(c.message)) << shown;
    }
    const Parsed global = parse({"db", "list", "--drive-root", "/media/vr", "--scripts", "mapper"});
    EXPECT_EQ(global.request.driveRoot, "/media/vr");
    EXPECT_EQ(global.request.scriptsFolder, "mapper");
}

} // namespace
