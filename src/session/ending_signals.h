// The signals a program ends on by default (SIGINT, SIGTERM, SIGHUP) end the job's script process
// first, and the program then ends of the same signal as before: a script process left behind
// would go on driving the reader. A signal the program was started with ignored stays ignored.
// On Windows the same holds for Ctrl+C, Ctrl+Break and the console's closing, log-off and
// shut-down: the script process is ended, then the program ends as it would have.
#pragma once

void endScriptWithProgram();

// A write past a file-size limit then fails with EFBIG, which the job reports, instead of the
// signal killing the program with a file half written and nothing said. Windows has no such signal.
void letWritesPastSizeLimitFail();
