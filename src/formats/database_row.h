// The text format of the game database's rows: one row a line, tab-separated, as the data files
// under cartdb/data and the learned file hold them. The table generator and the learned database
// read and write rows here alone; tools/gamedb_rows.py writes the same grammar for the Python
// tools, and a test holds the two to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A romTable row that owns its title.
struct RomRow {
    std::u16string title;
    int32_t mirroring = 0;
    int32_t batteryFlag = 0;
    uint32_t prgCrc32 = 0;
    int32_t prgSize = 0;
    uint32_t chrCrc32 = 0;
    int32_t chrSize = 0;
    uint32_t probeKey = 0;
    int32_t mapper = 0;
    std::string source; // where the row comes from; not searched
};

// Columns of a rom row and of a title row; each may carry one more, its source, which is not built in.
constexpr std::size_t kRomColumns = 9;
constexpr std::size_t kTitleColumns = 11;
// The rom row's column names, the source last.
extern const char* const kRomColumnNames[kRomColumns + 1];
// The line that names them in a written file, with its newline.
extern const char* const kRomColumnsLine;

// Lines that hold no row: blank ones and comments.
bool isRowLine(const std::string& line);
std::vector<std::string> splitRowFields(const std::string& line);

// One to nine decimal digits.
bool decimalField(const std::string& field, int32_t* value);
// Exactly eight hex digits, either case.
bool hexField(const std::string& field, uint32_t* value);
// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool decodeUtf8(const std::string& text, std::u32string* codePoints);
// Text fields hold none of these (C0, DEL, C1): a tab or line break would split the row.
bool controlCharacter(char32_t c);

enum class RowFault {
    None,
    NotUtf8,
    FieldCount,
    TitleEmpty,
    TitleControl,
    NotDecimal,
    NotHex,
    OutOfRange,
};

struct RowCheck {
    RowFault fault = RowFault::None;
    std::size_t field = 0;       // the column at fault
    std::size_t fieldCount = 0;  // how many the line has, for FieldCount
};

// Reads one data line (without its line break) as a rom row: each field's grammar and range.
RowCheck parseRomRow(const std::string& line, RomRow* row);

// A row as a line, with its newline; the CRCs as eight upper-case hex digits.
std::string romRowLine(const RomRow& row);
std::string hexKey(uint32_t value);
