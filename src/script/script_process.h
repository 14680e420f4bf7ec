// A job's script phase in a child process of its own. The engine aborts on some malformed scripts,
// its compiler recurses without limit and a script can loop or allocate for ever; none of that may
// take the program down. The child dies with the program, runs the phase with the engine limits
// armed, confined to the script's folder and the reader's files (child_confinement.h), and reaches
// a reader on a file system itself, kept to the reader's volume and to the job's cancel
// (isolation/child_side.h). The program's side (isolation/supervisor.h) watches it, serves it and
// stops it; the two talk as isolation/wire.h says.
#pragma once

#include "script/isolation/supervisor.h"
#include "script/script_job.h"

namespace script {

// Runs phase(job) in a child process and returns its result. When the child does not finish, the
// job's log gets a line saying why, and the result is false.
bool runIsolated(ScriptJob* job, ScriptPhase phase);

// The program's translation file, which a script process that is no copy of the program (the
// Windows one) loads, so that its lines read as the program's do. Empty: none.
void setScriptTranslation(const QString& file);
QString scriptTranslation();

} // namespace script
