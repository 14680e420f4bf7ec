// The per-user file of romTable rows learned from verified dumps: where it lives, its text format
// (that of rom_table_added.tsv), loading it into the lookup, adding a row, export and import.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "cartdb/learned_roms.h"

// The file in the application-data location shared by the desktop program and the command line.
QString learnedRowsPath();
// Tests point the file elsewhere; an empty path restores the standard one.
void setLearnedRowsPathForTesting(const QString& path);

struct RowProblem {
    int line = 0;
    QString reason; // translated
};

struct ParsedRows {
    std::vector<RomRow> rows;
    std::vector<int> lines; // each row's line number
    std::vector<RowProblem> problems;
};

// Reads rows in the romTable text format, checked as the build checks its data files, and each
// against the title table: a learned row always stands for a known good dump. A bad line is a
// problem and is skipped; the good ones are kept.
ParsedRows parseRomRows(const QByteArray& text, const GameTables& tables);
// The header comment, the column line and one line a row.
QByteArray formatRomRows(const std::vector<RomRow>& rows, const char* headerComment);

// Replaces the process's learned rows with those in the file; a missing file holds none. Bad lines
// are left out (see problems). false with error when the file exists but can't be read.
bool loadLearnedRows(QString* error, std::vector<RowProblem>* problems = nullptr);

enum class LearnOutcome {
    Learned,
    KeyKnown, // a built-in or learned row has the key already
    Failed, // the file could not be written; see error
};

// Adds a row to the file (read again first, so rows another process learned meanwhile stay) and to
// the process's rows.
LearnOutcome learnRow(const RomRow& row, QString* error);

struct ImportResult {
    int added = 0;
    std::vector<RowProblem> problems; // bad lines and lines already known, each skipped
    bool written = true;
    QString error;
};

ImportResult importLearnedRows(const QByteArray& text);
// false with error when the file can't be written.
bool exportLearnedRows(const QString& fileName, QString* error);
