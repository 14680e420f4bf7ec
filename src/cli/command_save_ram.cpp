#include <QFileInfo>

#include "cli/commands.h"
#include "session/outcome_lines.h"
#include "session/save_ram_check.h"

namespace cli {

int copySaveRam(JobRun& run)
{
    const Request& request = run.request();
    int status = kSuccess;
    if (!request.ramSize && !run.takeDatabaseSettings(&status))
        return status;
    if (run.settings().ramSize == 0) {
        say(ramSizeMissingMessage());
        return kUsageError;
    }
    const JobOperation operation = request.command == Command::ReadRam ? JobOperation::ReadRam : JobOperation::WriteRam;
    if ((status = run.prepare(operation, QFileInfo(request.file).absoluteFilePath())) >= 0)
        return status;
    if (request.force)
        setSaveRamCheck(run.worker(), false);
    status = run.finishJob();
    if (operation == JobOperation::WriteRam && run.worker().result.saveRamAbsent)
        say(QStringLiteral("If this cartridge has save RAM all the same, write-ram --force writes the file into it."));
    return status;
}

} // namespace cli
