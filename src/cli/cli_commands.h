// cartovex-cli's way from a parsed request to its command.
#pragma once

#include "cli/request.h"

namespace cli {

// Runs one request to its end; the process's exit status. Needs a QCoreApplication.
int runRequest(const Request& request);

} // namespace cli
