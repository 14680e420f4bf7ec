// The per-user file of romTable rows learned from verified dumps: where it lives, loading it into
// the lookup, adding a row, export and import. Every change re-reads the file, merges and writes it
// under a lock shared with other programs, and keeps the lines it cannot read as they are.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "cartdb/learned_roms.h"
#include "session/learned_row_text.h"

// Neither the learned file nor a file to import may be larger: a million rows fit with room to
// spare, and a runaway file is refused rather than read into memory.
constexpr int64_t kLargestLearnedFile = 128 * 1024 * 1024;

// The file in the application-data location shared by the desktop program and the command line.
QString learnedRowsPath();
// Tests point the file elsewhere; an empty path restores the standard one.
void setLearnedRowsPathForTesting(const QString& path);

// Replaces the process's learned rows with those in the file; a missing file holds none. Bad lines
// are left out (see problems). false with error when the file exists but can't be read (it is no
// regular file, or too large): the program then works with the built-in rows alone.
bool loadLearnedRows(QString* error, std::vector<RowProblem>* problems = nullptr);
// What a program logs after loading: why the file is not used, or how many of its lines are not.
QStringList learnedLoadLines(bool loaded, const QString& error, const std::vector<RowProblem>& problems);

enum class LearnOutcome {
    Learned,
    KeyKnown, // a built-in or learned row has the key already
    Failed, // the file could not be read or written; see error
};

// Adds a row to the file (read again under the lock first, so rows another program learned
// meanwhile stay) and to the process's rows.
LearnOutcome learnRow(const RomRow& row, QString* error);

struct ImportResult {
    int added = 0;
    std::vector<RowProblem> problems; // bad lines and lines already known, each skipped
    bool written = true;
    QString error;
};

// A file to import, read as the learned file is: a regular file no larger than the limit.
bool readRowsFile(const QString& fileName, QByteArray* text, QString* error);
// Standard input to its end (a terminal until the user ends the input), with the same limit.
bool readRowsFromStandardInput(QByteArray* text, QString* error);
ImportResult importLearnedRows(const QByteArray& text);
// false with error when the learned file can't be read or fileName can't be written.
bool exportLearnedRows(const QString& fileName, QString* error);
// The same rows onto standard output, every byte checked (a closed pipe or a full disk is an error).
bool exportLearnedRowsToStandardOutput(QString* error);
