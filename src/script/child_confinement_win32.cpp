#include "script/child_confinement.h"

namespace script {

// Windows has no rules that keep one process to some folders of the file system; the script
// process is held by its job object instead (memory, no other process, ends with the program).
Confinement confineScriptProcess(const std::string&, const platform::Drive*, std::string* why)
{
    *why = "Windows has no file rules for a single process";
    return Confinement::NotOffered;
}

} // namespace script
