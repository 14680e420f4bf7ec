// The signals a program ends on by default (SIGINT, SIGTERM, SIGHUP) end the job's script process
// first, and the program then ends of the same signal as before: a script process left behind
// would go on driving the reader. A signal the program was started with ignored stays ignored.
#pragma once

void endScriptWithProgram();
