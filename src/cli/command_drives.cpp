#include <string>
#include <vector>

#include "cli/commands.h"
#include "device/device_link.h"
#include "jobs/printable_path.h"
#include "platform/volumes.h"

namespace cli {

int listDrives(const Request& request)
{
    std::vector<platform::Drive> drives;
    std::vector<std::string> fileSystems;
    if (!request.driveRoot.isEmpty()) {
        platform::Drive drive;
        platform::lookupDrive('D', &drive);
        drives.push_back(drive);
        fileSystems.push_back("--drive-root");
    } else {
        drives = platform::systemDrives();
        for (const platform::Drive& drive : drives)
            fileSystems.push_back(drive.fileSystem);
    }
    if (drives.empty()) {
        say(QStringLiteral("No removable drive is mounted. The reader shows up as one: a volume on a "
                           "removable disk, or any volume mounted under /media or /run/media."));
        return kNoReader;
    }
    bool found = false;
    for (size_t i = 0; i < drives.size(); ++i) {
        device::forgetVolume();  // every drive is asked, not only the first reader
        const bool answers = probeDrive(drives[i].letter) != 0;
        found = found || answers;
        say(QStringLiteral("%1:  %2  %3  removable  %4")
                .arg(QLatin1Char(drives[i].letter))
                .arg(printablePath(QString::fromStdString(drives[i].rootFolder)), QString::fromStdString(fileSystems[i]),
                     answers ? QStringLiteral("the reader answers")
                             : QStringLiteral("not the reader (%1 cannot be read at 0x8000)")
                                   .arg(QLatin1String(device::kStatusFile))));
    }
    return found ? kSuccess : kNoReader;
}

} // namespace cli
