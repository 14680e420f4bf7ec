#include <QFileInfo>

#include "cli/commands.h"
#include "cli/job_run.h"
#include "cli/text_contexts.h"
#include "session/outcome_lines.h"
#include "session/save_ram_check.h"

namespace cli {

namespace {

int copySaveRam(const Request& request, JobOperation operation)
{
    JobRun run(request);
    int status = kSuccess;
    if (!request.ramSize && !run.takeDatabaseSettings(&status))
        return status;
    if (run.settings().ramSize == 0) {
        say(ramSizeMissingMessage());
        return kUsageError;
    }
    if ((status = run.prepare(operation, QFileInfo(request.file).absoluteFilePath())) >= 0)
        return status;
    if (request.force)
        setSaveRamCheck(run.worker(), false);
    status = run.finishJob();
    if (operation == JobOperation::WriteRam && run.worker().result.saveRamAbsent)
        say(CommandLineTexts::tr("If this cartridge has save RAM all the same, write-ram --force writes the file "
                                 "into it."));
    return status;
}

} // namespace

int readSaveRam(const Request& request)
{
    return copySaveRam(request, JobOperation::ReadRam);
}

int writeSaveRam(const Request& request)
{
    return copySaveRam(request, JobOperation::WriteRam);
}

} // namespace cli
