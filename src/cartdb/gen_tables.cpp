// Build-time generator: turns the database text files into the C++ source of romTable and
// titleTable. Usage: cartovex_cartdb_gen OUT.cpp TITLES.tsv ROMS.tsv [MORE_ROMS.tsv ...]
// Any malformed line stops the build with its file and line number, so a bad hand-added row
// never reaches the program.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Failure {
    std::string where;
    std::string what;
};

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool decodeUtf8(const std::string& s, std::vector<uint32_t>& out)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        std::size_t extra;
        if (b0 < 0x80) {
            cp = b0;
            extra = 0;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            extra = 1;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            extra = 2;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            extra = 3;
        } else {
            return false;
        }
        if (i + extra >= s.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        static const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// A char16_t literal. Non-ASCII goes out as universal character names so the generated file does
// not depend on the compiler's source encoding; '?' is escaped so "??/" never forms a trigraph.
std::string literal(const std::string& utf8, const std::string& where)
{
    std::vector<uint32_t> cps;
    if (!decodeUtf8(utf8, cps))
        throw Failure{where, "text is not valid UTF-8"};
    std::string out = "u\"";
    char buf[16];
    for (uint32_t cp : cps) {
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0))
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
    if (field.empty() || field.size() > 9)
        throw Failure{where, "expected a decimal number, got \"" + field + "\""};
    for (char c : field)
        if (c < '0' || c > '9')
            throw Failure{where, "expected a decimal number, got \"" + field + "\""};
    return std::to_string(std::stol(field));
}

std::string crc(const std::string& field, const std::string& where)
{
    if (field.size() != 8)
        throw Failure{where, "expected 8 hex digits, got \"" + field + "\""};
    for (char c : field) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex)
            throw Failure{where, "expected 8 hex digits, got \"" + field + "\""};
    }
    return "0x" + field + "u";
}

// Calls row(fields, where) for each data line of a file.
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
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = path + ":" + std::to_string(number);
        auto fields = splitTabs(line);
        // A trailing column (the row's source) is allowed and not built in.
        if (fields.size() != columns && fields.size() != columns + 1)
            throw Failure{where, "expected " + std::to_string(columns) + " tab-separated fields, got "
                                     + std::to_string(fields.size())};
        row(fields, where);
    }
}

std::string titleRows(const std::string& path, std::size_t& count)
{
    std::ostringstream out;
    readRows(path, 11, [&](const std::vector<std::string>& f, const std::string& w) {
        out << "    {" << literal(f[0], w) << ", " << literal(f[1], w) << ", " << literal(f[2], w) << ", "
            << literal(f[3], w) << ", " << decimal(f[4], w) << ", " << crc(f[5], w) << ", "
            << decimal(f[6], w) << ", " << crc(f[7], w) << ", " << decimal(f[8], w) << ", "
            << decimal(f[9], w) << ", " << literal(f[10], w) << "},\n";
        ++count;
    });
    return out.str();
}

std::string romRows(const std::string& path, std::size_t& count)
{
    std::ostringstream out;
    readRows(path, 9, [&](const std::vector<std::string>& f, const std::string& w) {
        out << "    {" << literal(f[0], w) << ", " << decimal(f[1], w) << ", " << decimal(f[2], w) << ", "
            << crc(f[3], w) << ", " << decimal(f[4], w) << ", " << crc(f[5], w) << ", " << decimal(f[6], w)
            << ", " << crc(f[7], w) << ", " << decimal(f[8], w) << "},\n";
        ++count;
    });
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " OUT.cpp TITLES.tsv ROMS.tsv [MORE_ROMS.tsv ...]\n";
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

        // Write only when the text changes, so an unchanged database does not recompile.
        const std::string text = out.str();
        {
            std::ifstream old(argv[1], std::ios::binary);
            std::ostringstream oldText;
            oldText << old.rdbuf();
            if (old && oldText.str() == text)
                return 0;
        }
        std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush())
            throw Failure{argv[1], "cannot write"};
    } catch (const Failure& f) {
        std::cerr << f.where << ": error: " << f.what << "\n";
        return 1;
    }
    return 0;
}
