// cartovex-script-host: the process a job's script phase runs in on Windows, where no process can
// be forked. The program starts it beside itself (script/script_process.h) and it serves that one
// job; nobody else has a use for it.
#include "script/isolation/child_side.h"
#include "script/operation_sequence.h"

int main(int argc, char** argv)
{
    return script::isolation::runHostedChild(argc, argv, script::runScriptPhase);
}
