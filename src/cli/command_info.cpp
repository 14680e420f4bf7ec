#include "cli/commands.h"

namespace cli {

int showInfo(JobRun& run)
{
    return JobRun::statusFor(run.identify().outcome);
}

} // namespace cli
