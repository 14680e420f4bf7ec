// What a job's script process may still reach once its script runs: the folder of its mapper
// script (to read) and the files of the reader's drive (to read and write), nothing else of the
// file system, no program to execute and no network. Held by the kernel (Landlock on Linux) for
// the rest of the process's life; Windows has no such rules (child_confinement_win32.cpp).
#pragma once

#include <string>

#include "platform/volumes.h"

namespace script {

enum class Confinement {
    Confined,
    Unavailable,  // the kernel has no Landlock (too old, or turned off), or the system is Windows:
                  // the script runs unconfined
    Failed,       // the kernel has it, but the rules could not be made or applied; *why says which
};

// scriptPath: the job's mapper script; reader: the reader's drive when the process reaches it
// through its file system, nullptr when the program carries out its accesses.
Confinement confineScriptProcess(const std::string& scriptPath, const platform::Drive* reader, std::string* why);

} // namespace script
