#include "session/ending_signals.h"

#include <windows.h>

#include "script/script_process.h"

namespace {

// Runs on a thread of its own that the system starts for the event.
BOOL WINAPI endScriptThenProgram(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        script::endScriptChildNow();
        break;
    default:
        break;
    }
    // Not handled: the next handler, in the end the system's, ends the program as before. A
    // program started with Ctrl+C ignored is not called for it at all.
    return FALSE;
}

} // namespace

void endScriptWithProgram()
{
    SetConsoleCtrlHandler(endScriptThenProgram, TRUE);
}

void letWritesPastSizeLimitFail()
{
}
