// The program's side of a script child: it shares the job's cancel with the child, passes on its
// log lines and progress, carries out its file accesses of a reader served in the program's own
// memory, and stops it when it runs away, fills the log or the job is cancelled; one that goes
// silent inside a device access waits on a reader that stopped answering, and is said to, and
// left to its read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "script/isolation/child_process.h"
#include "script/isolation/wire.h"
#include "script/script_job.h"

namespace script {

// A script that asks nothing of the program (device, cancel flag, progress) for this long is
// runaway. Printing does not count: a script that only prints is as lost as a silent one.
constexpr int kDefaultSilenceLimitMs = 10000;
// After a cancel, the time a script has to end by itself before it is stopped: its next device
// access is refused and an erase wait looks at the cancel ten times a second, so only a script
// that never asks the reader for anything is cut off.
constexpr int kCancelGraceMs = 1000;
// What a job's script may write to its log, each line counted with what it costs the console; a
// script that writes more is stopped.
constexpr size_t kLogBudgetBytes = size_t{1} << 20;

// Ends the child now running at once and waits for it to go; for a program that ends on a signal
// (async-signal-safe) or, on Windows, on a console's close or break.
void endScriptChildNow();

// Tests and fuzzing stop runaway scripts sooner.
void setSilenceLimitMs(int milliseconds);
void setCancelGraceMs(int milliseconds);

namespace isolation {

// ReaderSilent: the silence limit ran out while the child waited on the reader; OnCancel: the
// grace after a cancel did.
enum class Ending {
    Finished,
    Fault,
    Silent,
    Cancelled,
    ReaderSilent,
    ReaderSilentOnCancel,
    Memory,
    CallDepth,
    LogFull,
    Lost,
};

// Serves the child until it ends or is stopped, and reaps it, or leaves it behind in a read of a
// reader that stopped answering. buffer is the program's view of the job's buffer in the shared
// memory. How it ended; *result is the phase's own result.
Ending superviseChild(ScriptJob* job, ChildProcess& child, SharedState* shared, const uint8_t* buffer,
                      size_t length, bool* result);

// Reaps the children left behind that have gone since (one file per system).
void reapLeftBehind();

// The job's line for how the child ended; none for a phase that finished.
void logEnding(ScriptJob* job, Ending ending);

} // namespace isolation

} // namespace script
