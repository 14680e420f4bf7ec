// The text format of learned rows (that of rom_table_added.tsv): one row a line, tab-separated,
// read and written here alone.
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "cartdb/learned_roms.h"
#include "formats/database_row.h"

// A line longer than this is no row: no title comes near it, and a huge one would only slow every
// program that loads the file.
constexpr int kLongestRowLine = 4096;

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
// problem and is skipped; the good ones are kept. Blank lines and comments are neither.
ParsedRows parseRomRows(const QByteArray& text, const GameTables& tables);
// One row as a line, with its newline.
QByteArray formatRomRow(const RomRow& row);
// The header comment, the column line and one line a row.
QByteArray formatRomRows(const std::vector<RomRow>& rows, const char* headerComment);
