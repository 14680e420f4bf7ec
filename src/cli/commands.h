// The commands of cartovex-cli, one file each. Every one returns the process's exit status.
#pragma once

#include "cli/cli_request.h"
#include "cli/job_run.h"

namespace cli {

// drives: the mounted removable drives and whether the reader answers on each.
int listDrives(const Request& request);
// info: what "Info" shows.
int showInfo(JobRun& run);
// dump FILE, in one pass or in several that must agree.
int dumpCartridge(JobRun& run);
// read-ram FILE and write-ram FILE.
int copySaveRam(JobRun& run);
// flash FILE, and with --verify the cartridge read back and compared.
int flashCartridge(JobRun& run);

} // namespace cli
