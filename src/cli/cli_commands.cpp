#include "cli/cli_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cli/command_table.h"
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

} // namespace

int runRequest(const Request& request)
{
    if (!request.driveRoot.isEmpty())
        useDriveRoot(request.driveRoot);
    const int status = request.command->run(request);
    if (!request.driveRoot.isEmpty())
        platform::restoreSystemDrives();
    return status;
}

} // namespace cli
