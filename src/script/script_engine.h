// The script engine host: one Squirrel engine per job, bound to the job, with the engine's
// print and error output routed into the job's log.
#pragma once

#include <cstdint>
#include <initializer_list>

#include <QString>
#include <squirrel.h>

#include "script/script_job.h"

namespace script {

// nullptr only when the engine cannot be created.
HSQUIRRELVM openScriptVm(ScriptJob* job);
void registerNative(HSQUIRRELVM engine, const char* name, SQFUNCTION function);
// Compiles the file and runs its top level once; negative on failure.
SQRESULT loadScript(HSQUIRRELVM engine, const QString& path);
// Calls the global function name(d, values...); -1 when the script does not define it, negative
// when it raised an error, 0 otherwise. Leaves the engine's stack as it found it.
SQRESULT callScriptFunction(HSQUIRRELVM engine, const char* name, ScriptJob* job,
                            std::initializer_list<int32_t> values);
// For natives: the job behind the first script argument d, or nullptr after raising the script
// error that says d is missing (the native then returns SQ_ERROR).
ScriptJob* jobFromArgs(HSQUIRRELVM engine);
void closeScriptVm(HSQUIRRELVM engine);
// True once the device link refuses accesses for the job's cancel. What fails after that fails
// because of the cancel, and is no script error.
bool stoppedByCancel();
// The engine's print and error function: formats into at most 1022 bytes and logs the text.
void scriptPrint(HSQUIRRELVM engine, const SQChar* format, ...);

} // namespace script
