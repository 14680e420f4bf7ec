// The script child's side: the phase run in a process of its own, with the engine limits armed,
// confined, its device accesses kept to the reader's volume and the job's cancel, and everything
// it says to the program sent over their channel. On Linux the process is made by fork and holds
// a copy of the program's job; on Windows it is the script host program, which rebuilds the job
// from its description (job_description.h).
#pragma once

#include <cstdint>

#include "script/isolation/wire.h"
#include "script/script_job.h"

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace script::isolation {

#ifndef _WIN32
// Runs phase(job) over the shared buffer and ends the process; program is the one that made it,
// which it never outlives.
[[noreturn]] void runChild(ScriptJob* job, ScriptPhase phase, int socket, SharedState* shared, uint8_t* buffer,
                           pid_t program);
#else
// The script host's main: takes the channel and the shared memory its command line names, the
// job's description from the program, runs phase and ends the process. Returns only when it
// cannot start: its exit status.
int runHostedChild(int argc, char** argv, ScriptPhase phase);
#endif

} // namespace script::isolation
