// A job's script phase in a child process of its own. The engine aborts on some malformed scripts,
// its compiler recurses without limit and a script can loop or allocate for ever; none of that may
// take the program down. The child dies with the program, runs the phase with the engine limits
// armed, confined to the script's folder and the reader's files (child_confinement.h), and reaches
// a reader on a file system itself, kept to the reader's volume and to the job's cancel. The
// program's side shares the job's buffer, cancel flag and progress with it, passes on its log
// lines, carries out its file accesses of a reader served in the program's own memory, takes on
// the link fault it ran into, and stops it when it runs away, fills the log or the job is cancelled;
// one that goes silent inside a device access waits on a reader that stopped answering, and is said
// to, and left to its read.
#pragma once

#include <cstddef>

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

using ScriptPhase = bool (*)(ScriptJob* job);

// Runs phase(job) in a child process and returns its result. When the child does not finish, the
// job's log gets a line saying why, and the result is false.
bool runIsolated(ScriptJob* job, ScriptPhase phase);

// Ends the child now running at once and waits for it to go; for a program that ends on a signal.
// Async-signal-safe.
void endScriptChildNow();

// Inside the phase: the script has been compiled and its top level has run. A child that dies
// before this failed to load its script.
void noteScriptLoaded();

// Tests and fuzzing stop runaway scripts sooner.
void setSilenceLimitMs(int milliseconds);
void setCancelGraceMs(int milliseconds);

} // namespace script
