// Build-time generator: turns the database text files into the C++ source of romTable and
// titleTable. Usage: cartovex_cartdb_gen OUT.cpp TITLES.tsv ROMS.tsv [MORE_ROMS.tsv ...]
// or, for the catalogue of every region: cartovex_cartdb_gen --catalogue OUT.cpp CATALOGUE.tsv
// Any malformed line stops the build with its file and line number, so a bad hand-added row
// never reaches the program.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/database_row.h"

namespace {

struct Failure {
    std::string where;
    std::string what;
};

// A char16_t literal. Non-ASCII goes out as universal character names so the generated file does
// not depend on the compiler's source encoding; '?' is escaped so "??/" never forms a trigraph.
std::string literal(const std::string& utf8, const std::string& where)
{
    std::u32string cps;
    if (!decodeUtf8(utf8, &cps))
        throw Failure{where, "text is not valid UTF-8"};
    std::string out = "u\"";
    char buf[16];
    for (char32_t cp : cps) {
        if (controlCharacter(cp))
            throw Failure{where, "control character in a text field"};
        if (cp == '"' || cp == '\\' || cp == '?') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(cp));
            out += buf;
        } else {
            std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(cp));
            out += buf;
        }
    }
    return out + "\"";
}

std::string decimal(const std::string& field, const std::string& where)
{
    int32_t value = 0;
    if (!decimalField(field, &value))
        throw Failure{where, "expected a decimal number, got \"" + field + "\""};
    return std::to_string(value);
}

std::string crc(const std::string& field, const std::string& where)
{
    uint32_t value = 0;
    if (!hexField(field, &value))
        throw Failure{where, "expected 8 hex digits, got \"" + field + "\""};
    return "0x" + field + "u";
}

// Calls row(line, fields, where) for each data line of a file.
template <typename Row>
void readRows(const std::string& path, std::size_t columns, Row row)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{path, "cannot open"};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!isRowLine(line))
            continue;
        const std::string where = path + ":" + std::to_string(number);
        auto fields = splitRowFields(line);
        // A trailing column (the row's source) is allowed and not built in.
        if (fields.size() != columns && fields.size() != columns + 1)
            throw Failure{where, "expected " + std::to_string(columns) + " tab-separated fields, got "
                                     + std::to_string(fields.size())};
        row(line, fields, where);
    }
}

std::string titleRows(const std::string& path, std::size_t& count)
{
    std::ostringstream out;
    readRows(path, kTitleColumns, [&](const std::string&, const std::vector<std::string>& f, const std::string& w) {
        out << "    {" << literal(f[0], w) << ", " << literal(f[1], w) << ", " << literal(f[2], w) << ", "
            << literal(f[3], w) << ", " << decimal(f[4], w) << ", " << crc(f[5], w) << ", "
            << decimal(f[6], w) << ", " << crc(f[7], w) << ", " << decimal(f[8], w) << ", "
            << decimal(f[9], w) << ", " << literal(f[10], w) << "},\n";
        ++count;
    });
    return out.str();
}

constexpr std::size_t kCatalogueColumns = 24;

std::string word(const std::string& field, const std::vector<std::string>& words, const char* prefix,
                 const std::string& where)
{
    for (const std::string& w : words)
        if (field == w.substr(w.find('=') + 1))
            return std::string(prefix) + w.substr(0, w.find('='));
    throw Failure{where, "unexpected value \"" + field + "\""};
}

// A catalogue line makes a title-row entry and, beside it, its header.
void catalogueRows(const std::string& path, std::string& entries, std::string& headers, std::size_t& count)
{
    std::ostringstream e;
    std::ostringstream h;
    readRows(path, kCatalogueColumns, [&](const std::string&, const std::vector<std::string>& f, const std::string& w) {
        e << "    {" << literal(f[1], w) << ", " << literal(f[3], w) << ", " << literal(f[4], w) << ", "
          << literal(f[0], w) << ", " << decimal(f[5], w) << ", " << crc(f[6], w) << ", " << decimal(f[7], w) << ", "
          << crc(f[8], w) << ", " << decimal(f[9], w) << ", " << decimal(f[10], w) << ", " << literal(f[11], w)
          << "},\n";
        h << "    {" << word(f[2], {"Release=release", "Prototype=prototype", "Pirate=pirate", "BadDump=bad", "Rip=rip"},
                         "CatalogueKind::", w)
          << ", " << word(f[18], {"0=V", "1=H", "4=4"}, "", w) << ", " << decimal(f[17], w) << ", {";
        for (std::size_t i = 12; i <= 16; ++i)
            h << decimal(f[i], w) << ", ";
        h << decimal(f[19], w) << ", " << decimal(f[20], w) << ", " << decimal(f[21], w) << "}, "
          << word(f[22], {"Exact=exact", "Near=near", "Differs=differs", "Unchecked=unchecked"}, "HeaderCheck::", w)
          << ", " << crc(f[23], w) << "},\n";
        ++count;
    });
    entries = e.str();
    headers = h.str();
}

// Writes text to path unless the file holds it already, so an unchanged database does not recompile.
void writeIfChanged(const std::string& path, const std::string& text)
{
    {
        std::ifstream old(path, std::ios::binary);
        std::ostringstream oldText;
        oldText << old.rdbuf();
        if (old && oldText.str() == text)
            return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush())
        throw Failure{path, "cannot write"};
}

int catalogueMain(const std::string& out, const std::string& path)
{
    try {
        std::size_t count = 0;
        std::string entries;
        std::string headers;
        catalogueRows(path, entries, headers, count);
        if (count == 0)
            throw Failure{path, "the catalogue would be empty"};
        writeIfChanged(out, "// Generated by cartovex_cartdb_gen from src/cartdb/data; do not edit.\n"
                            "#include \"cartdb/game_database.h\"\n\n"
                            "const TitleEntry catalogueTable[] = {\n"
                                + entries + "};\nconst CatalogueHeader catalogueHeaders[] = {\n" + headers
                                + "};\nconst std::size_t catalogueTableSize = sizeof(catalogueTable) / "
                                  "sizeof(catalogueTable[0]);\n"
                                  "static_assert(sizeof(catalogueHeaders) / sizeof(catalogueHeaders[0]) == "
                                  "sizeof(catalogueTable) / sizeof(catalogueTable[0]), \"one header an entry\");\n");
    } catch (const Failure& f) {
        std::cerr << f.where << ": error: " << f.what << "\n";
        return 1;
    }
    return 0;
}

// Rom rows are read as the learned file's are, so a hand-added row the program would refuse to
// learn stops the build too.
std::string romRows(const std::string& path, std::size_t& count)
{
    std::ostringstream out;
    readRows(path, kRomColumns, [&](const std::string& line, const std::vector<std::string>& f, const std::string& w) {
        RomRow row;
        const RowCheck check = parseRomRow(line, &row);
        switch (check.fault) {
        case RowFault::None:
            break;
        case RowFault::NotUtf8:
            throw Failure{w, "text is not valid UTF-8"};
        case RowFault::FieldCount:
            break; // readRows counted them
        case RowFault::TitleEmpty:
            throw Failure{w, "the title is empty"};
        case RowFault::TitleControl:
            throw Failure{w, "control character in a text field"};
        case RowFault::NotDecimal:
            throw Failure{w, std::string(kRomColumnNames[check.field]) + ": expected a decimal number, got \""
                                 + f[check.field] + "\""};
        case RowFault::NotHex:
            throw Failure{w, std::string(kRomColumnNames[check.field]) + ": expected 8 hex digits, got \""
                                 + f[check.field] + "\""};
        case RowFault::OutOfRange:
            throw Failure{w, std::string(kRomColumnNames[check.field]) + ": " + f[check.field] + " is out of range"};
        }
        out << "    {" << literal(f[0], w) << ", " << row.mirroring << ", " << row.batteryFlag << ", " << crc(f[3], w)
            << ", " << row.prgSize << ", " << crc(f[5], w) << ", " << row.chrSize << ", " << crc(f[7], w) << ", "
            << row.mapper << "},\n";
        ++count;
    });
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--catalogue")
        return catalogueMain(argv[2], argv[3]);
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " OUT.cpp TITLES.tsv ROMS.tsv [MORE_ROMS.tsv ...]\n"
                  << "       " << argv[0] << " --catalogue OUT.cpp CATALOGUE.tsv\n";
        return 2;
    }
    try {
        std::size_t titleCount = 0;
        std::size_t romCount = 0;
        const std::string titles = titleRows(argv[2], titleCount);
        std::string roms;
        for (int i = 3; i < argc; ++i)
            roms += romRows(argv[i], romCount);
        if (titleCount == 0 || romCount == 0)
            throw Failure{argv[3], "a table would be empty"};

        std::ostringstream out;
        out << "// Generated by cartovex_cartdb_gen from src/cartdb/data; do not edit.\n"
               "#include \"cartdb/game_database.h\"\n\n"
               "const RomEntry romTable[] = {\n"
            << roms
            << "};\nconst std::size_t romTableSize = sizeof(romTable) / sizeof(romTable[0]);\n\n"
               "const TitleEntry titleTable[] = {\n"
            << titles
            << "};\nconst std::size_t titleTableSize = sizeof(titleTable) / sizeof(titleTable[0]);\n";

        writeIfChanged(argv[1], out.str());
    } catch (const Failure& f) {
        std::cerr << f.where << ": error: " << f.what << "\n";
        return 1;
    }
    return 0;
}
