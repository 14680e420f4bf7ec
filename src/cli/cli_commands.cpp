#include "cli/cli_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cli/cli_database.h"
#include "cli/commands.h"
#include "platform/volumes.h"

namespace cli {
namespace {

// --drive-root: the folder stands in for the reader's drive. A link to it is followed here, once:
// the reader's hold is taken on the folder itself and never through a link.
void useDriveRoot(const QString& root)
{
    platform::Drive drive;
    drive.letter = 'D';
    drive.type = platform::DriveType::Removable;
    const QString folder = QFileInfo(root).canonicalFilePath();
    drive.rootFolder = QFile::encodeName(folder.isEmpty() ? QDir(root).absolutePath() : folder).toStdString();
    platform::overrideDrives({drive});
}

int runCommand(const Request& request)
{
    JobRun run(request);
    switch (request.command) {
    case Command::Drives:
        return listDrives(request);
    case Command::Info:
        return showInfo(run);
    case Command::Dump:
        return dumpCartridge(run);
    case Command::ReadRam:
    case Command::WriteRam:
        return copySaveRam(run);
    case Command::Flash:
        return flashCartridge(run);
    case Command::Database:
        return runDatabaseCommand(request.databaseAction, request.file);
    }
    return kUsageError;
}

} // namespace

int runRequest(const Request& request)
{
    if (!request.driveRoot.isEmpty())
        useDriveRoot(request.driveRoot);
    const int status = runCommand(request);
    if (!request.driveRoot.isEmpty())
        platform::restoreSystemDrives();
    return status;
}

} // namespace cli
