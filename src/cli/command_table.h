// The commands of cartovex-cli, one row each: the parser, the help, the usage messages and the
// dispatch are all built from this table. A new command is a row in command_table.cpp and a file
// of its own, whose entry commands.h declares.
#pragma once

#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "cli/request.h"

namespace cli {

// The options a command takes beyond --drive-root and --scripts, which every command takes, so that
// one alias serves them all. No underlying type: lupdate reads "enum X : type {" as a class and then
// loses the context of the table's texts.
enum CommandOptions {
    kNoOptions = 0,
    kSettingsOptions = 1u << 0,  // the settings box: --mapper, --mirroring, --prg, --chr, --ram, --old-adapter, --header
    kVerifyOption = 1u << 1,
    kForceOption = 1u << 2,
    kPassesOption = 1u << 3,
    kReadOnlyOption = 1u << 4,   // identification reads and tries no board
    kLowWritesOption = 1u << 5,  // identification's trials may write below $8000
};

// One line of the help: the words after the command's name, and what the command does with them.
struct CommandUsage {
    const char* words;    // "FILE", "export FILE", or "" for none
    const char* summary;  // untranslated; a "\n" goes on in the summary's column
};

struct CommandRow;
// Takes the words after the command's name into request; false, with what is wrong in one line, on
// a mistake.
using TakeWords = bool (*)(const CommandRow& row, const QStringList& words, Request* request, QString* message);

struct CommandRow {
    const char* name;
    std::vector<CommandUsage> usages;
    unsigned options;  // CommandOptions
    TakeWords takeWords;
    int (*run)(const Request& request);  // the process's exit status
    // Reads the learned cartridges itself and says what is wrong with their file in its own words;
    // for every other command the program reads them first and warns on stderr.
    bool readsLearnedFile = false;
};

class CommandTable {
    Q_DECLARE_TR_FUNCTIONS(CommandTable)

public:
    static const std::vector<CommandRow>& rows();
    // null for a name no row has
    static const CommandRow* find(const QString& name);
    // "drives, info, ... or db": the rows, or only those taking options
    static QString names(unsigned options = kNoOptions);
    // The list of commands in the help, one usage a line
    static QString help();
};

// The words a command takes: none, or one FILE.
bool takeNoWords(const CommandRow& row, const QStringList& words, Request* request, QString* message);
bool takeOneFile(const CommandRow& row, const QStringList& words, Request* request, QString* message);

// "a, b or c", translated
QString choiceList(const QStringList& choices);

} // namespace cli
