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
    Unavailable,  // the kernel has no Landlock (too old, or turned off): the script runs unconfined
    Failed,       // the kernel has it, but the rules could not be made or applied; *why says which
    // The system has no file rules for one process at all (Windows): the script process is held
    // only by the limits it was started with, as the README says, and jobs do not repeat it.
    NotOffered,
};

// scriptPath: the job's mapper script; reader: the reader's drive when the process reaches it
// through its file system, nullptr when the program carries out its accesses.
Confinement confineScriptProcess(const std::string& scriptPath, const platform::Drive* reader, std::string* why);

} // namespace script
