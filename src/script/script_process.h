// A job's script phase in a child process of its own. The engine aborts on some malformed scripts,
// its compiler recurses without limit and a script can loop or allocate for ever; none of that may
// take the program down. The child runs the phase with the engine limits armed and reaches a
// reader on a file system itself, kept to the reader's volume and to the job's cancel. The
// program's side shares the job's buffer, cancel flag and progress with it, passes on its log
// lines, carries out its file accesses of a reader served in the program's own memory, takes on
// the link fault it ran into, and stops it when it runs away or the job is cancelled.
#pragma once

#include "script/script_job.h"

namespace script {

// A script that asks nothing of the program (device, log, cancel flag) for this long is runaway.
constexpr int kDefaultSilenceLimitMs = 10000;
// After a cancel, the time a script has to end by itself before it is stopped: an erase wait
// notices the cancel within a second, and a job near its end may finish; only a script that would
// never end is cut off.
constexpr int kCancelGraceMs = 10000;

using ScriptPhase = bool (*)(ScriptJob* job);

// Runs phase(job) in a child process and returns its result. When the child does not finish, the
// job's log gets a line saying why, and the result is false.
bool runIsolated(ScriptJob* job, ScriptPhase phase);

// Inside the phase: the script has been compiled and its top level has run. A child that dies
// before this failed to load its script.
void noteScriptLoaded();

// Tests and fuzzing stop runaway scripts sooner.
void setSilenceLimitMs(int milliseconds);
void setCancelGraceMs(int milliseconds);

} // namespace script
