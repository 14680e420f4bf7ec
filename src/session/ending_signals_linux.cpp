#include "session/ending_signals.h"

#include <cerrno>
#include <signal.h>

#include "script/script_process.h"

namespace {

void endScriptThenProgram(int signal)
{
    const int saved = errno;
    script::endScriptChildNow();
    errno = saved;
    // SA_RESETHAND has put the default back: the signal, pending until this returns, ends the program.
    raise(signal);
}

} // namespace

void endScriptWithProgram()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = endScriptThenProgram;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

void letWritesPastSizeLimitFail()
{
    signal(SIGXFSZ, SIG_IGN);
}
