// The script phase of a job: the natives of its operation, the mapper script's entry points in
// the operation's order, and the waits for flash erases.
#pragma once

#include <squirrel.h>

#include "device/bus_operations.h"
#include "script/script_job.h"

namespace script {

// Runs the job's operation in an engine of its own, in a process of its own (script_process.h),
// and closes the engine again on every path. A script that crashes the engine, runs away or is
// cancelled fails the job with a line saying so.
bool runJobScript(ScriptJob* job);
// What runs in that process: opens the engine, runs the sequence, closes it. The script host
// program's phase.
bool runScriptPhase(ScriptJob* job);
// The body of the phase, between registering the natives and closing the engine.
bool runOperationSequence(HSQUIRRELVM engine, ScriptJob* job);

enum class EraseWait { Erased, Cancelled, ReadFailed };
// Polls one byte once a second until the chip reads 0xFF there, the job is cancelled, or the
// reader stops answering. Meanwhile the job's progress is busy: setProgress(seconds waited, 0).
EraseWait pollErased(ScriptJob* job, BusRead read, uint32_t address);

} // namespace script
