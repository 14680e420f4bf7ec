// The script child's side: the phase run in the process made by fork, with the engine limits
// armed, confined, its device accesses kept to the reader's volume and the job's cancel, and
// everything it says to the program sent over the socket.
#pragma once

#include <cstdint>

#include <sys/types.h>

#include "script/isolation/wire.h"
#include "script/script_job.h"

namespace script::isolation {

// Runs phase(job) over the shared buffer and ends the process; program is the one that made it,
// which it never outlives.
[[noreturn]] void runChild(ScriptJob* job, ScriptPhase phase, int socket, SharedState* shared, uint8_t* buffer,
                           pid_t program);

} // namespace script::isolation
