#include "platform/mount_table.h"

namespace platform {

std::string unescapeMountField(const std::string& field)
{
    std::string path;
    auto octal = [&](size_t at) { return field[at] >= '0' && field[at] <= '7'; };
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            path += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            path += field[i];
        }
    }
    return path;
}

} // namespace platform
