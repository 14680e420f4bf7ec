#include "cli/commands.h"
#include "cli/job_run.h"

namespace cli {

int showInfo(const Request& request)
{
    JobRun run(request);
    return JobRun::statusFor(run.identify().outcome);
}

} // namespace cli
