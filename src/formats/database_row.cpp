#include "formats/database_row.h"

#include <cstdio>

const char* const kRomColumnNames[kRomColumns + 1] = {"title",    "mirroring", "batteryFlag", "prgCrc32", "prgSize",
                                                      "chrCrc32", "chrSize",   "probeKey",    "mapper",   "source"};
const char* const kRomColumnsLine
    = "#columns: title\tmirroring\tbatteryFlag\tprgCrc32\tprgSize\tchrCrc32\tchrSize\tprobeKey\tmapper\tsource\n";

namespace {

bool asciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Unicode's white space, as a title that holds nothing else is empty to the eye.
bool whiteSpace(char32_t c)
{
    return (c < 0x80 && asciiSpace(static_cast<char>(c))) || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000;
}

bool romSize(int32_t bytes)
{
    return bytes % 8192 == 0 && bytes <= 8 * 1024 * 1024;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf8(const std::u16string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            out += '?'; // half a pair stands for nothing
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string utf16(const std::u32string& codePoints)
{
    std::u16string out;
    for (char32_t c : codePoints) {
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

} // namespace

bool isRowLine(const std::string& line)
{
    if (!line.empty() && line[0] == '#')
        return false;
    for (char c : line)
        if (!asciiSpace(c))
            return true;
    return false;
}

std::vector<std::string> splitRowFields(const std::string& line)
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

bool decimalField(const std::string& field, int32_t* value)
{
    if (field.empty() || field.size() > 9)
        return false;
    int32_t v = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *value = v;
    return true;
}

bool hexField(const std::string& field, uint32_t* value)
{
    if (field.size() != 8)
        return false;
    uint32_t v = 0;
    for (char c : field) {
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else
            return false;
        v = (v << 4) | digit;
    }
    *value = v;
    return true;
}

bool decodeUtf8(const std::string& s, std::u32string* out)
{
    out->clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t cp;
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
        static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out->push_back(cp);
        i += extra + 1;
    }
    return true;
}

bool controlCharacter(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

RowCheck parseRomRow(const std::string& line, RomRow* row)
{
    std::u32string title;
    if (!decodeUtf8(line, &title))
        return {RowFault::NotUtf8};
    const std::vector<std::string> f = splitRowFields(line);
    if (f.size() != kRomColumns && f.size() != kRomColumns + 1)
        return {RowFault::FieldCount, 0, f.size()};
    decodeUtf8(f[0], &title);
    bool blank = true;
    for (char32_t c : title)
        blank = blank && whiteSpace(c);
    if (blank)
        return {RowFault::TitleEmpty};
    for (char32_t c : title)
        if (controlCharacter(c))
            return {RowFault::TitleControl};
    row->title = utf16(title);

    // In column order, as a reader of the line would meet the faults.
    const auto number = [&](std::size_t field, int32_t* value) {
        return decimalField(f[field], value) ? RowCheck{} : RowCheck{RowFault::NotDecimal, field};
    };
    const auto crc = [&](std::size_t field, uint32_t* value) {
        return hexField(f[field], value) ? RowCheck{} : RowCheck{RowFault::NotHex, field};
    };
    const auto outOfRange = [](std::size_t field) { return RowCheck{RowFault::OutOfRange, field}; };
    RowCheck check;
    if ((check = number(1, &row->mirroring)).fault != RowFault::None)
        return check;
    if (row->mirroring != 0 && row->mirroring != 1 && row->mirroring != 4)
        return outOfRange(1);
    if ((check = number(2, &row->batteryFlag)).fault != RowFault::None)
        return check;
    if (row->batteryFlag > 1)
        return outOfRange(2);
    if ((check = crc(3, &row->prgCrc32)).fault != RowFault::None)
        return check;
    if ((check = number(4, &row->prgSize)).fault != RowFault::None)
        return check;
    if (row->prgSize == 0 || !romSize(row->prgSize))
        return outOfRange(4);
    if ((check = crc(5, &row->chrCrc32)).fault != RowFault::None)
        return check;
    if ((check = number(6, &row->chrSize)).fault != RowFault::None)
        return check;
    if (!romSize(row->chrSize) || (row->chrSize == 0) != (row->chrCrc32 == 0))
        return outOfRange(6);
    if ((check = crc(7, &row->probeKey)).fault != RowFault::None)
        return check;
    if ((check = number(8, &row->mapper)).fault != RowFault::None)
        return check;
    if (row->mapper > 255)
        return outOfRange(8);
    row->source = f.size() == kRomColumns + 1 ? f[kRomColumns] : std::string();
    return {};
}

std::string hexKey(uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

std::string romRowLine(const RomRow& r)
{
    return utf8(r.title) + '\t' + std::to_string(r.mirroring) + '\t' + std::to_string(r.batteryFlag) + '\t'
           + hexKey(r.prgCrc32) + '\t' + std::to_string(r.prgSize) + '\t' + hexKey(r.chrCrc32) + '\t'
           + std::to_string(r.chrSize) + '\t' + hexKey(r.probeKey) + '\t' + std::to_string(r.mapper) + '\t'
           + r.source + '\n';
}
