// Writing a job's result file the way a careful editor saves one.
#pragma once

#include <cstdint>

#include <QString>

// Writes the bytes into a new file beside fileName, checks every write, syncs it, and renames it
// over fileName only once it is complete and on disk; then syncs the folder. A symbolic link is
// followed where the kernel's rule for sticky folders allows it (see ResultTarget), and what it
// names is replaced. A new file gets the permissions the umask leaves; an existing one keeps its
// owner, group and mode. A read-only target, or one that is not a regular file, is refused.
// true when all bytes are in place; otherwise *reason (when given) says why, with the system's
// own words for a failed call, and an earlier file of that name is untouched.
bool saveResultFile(const QString& fileName, const uint8_t* data, int32_t length, QString* reason = nullptr);
