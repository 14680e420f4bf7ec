// The commands of cartovex-cli, over the same identification, job preparation and worker as the
// desktop program.
#pragma once

#include "cli/cli_request.h"

namespace cli {

// Runs one request to its end; the process's exit status. Needs a QCoreApplication.
int runRequest(const Request& request);

} // namespace cli
