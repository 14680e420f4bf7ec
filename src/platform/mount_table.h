// The kernel's mount table (/proc/self/mountinfo, /proc/mounts) writes a blank, tab, line break or
// backslash in a path as a backslash and three octal digits (\040).
#pragma once

#include <string>

namespace platform {

// A path field of the table as the path it stands for. A backslash not followed by three octal
// digits is kept as it is.
std::string unescapeMountField(const std::string& field);

} // namespace platform
