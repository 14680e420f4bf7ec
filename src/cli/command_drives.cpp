#include "cli/commands.h"
#include "cli/job_run.h"
#include "cli/text_contexts.h"
#include "jobs/printable_path.h"
#include "session/drive_survey.h"

namespace cli {


int listDrives(const Request& request)
{
    bool found = false;
    const size_t drives = surveyDrives([&](const SurveyedDrive& drive) {
        found = found || drive.answer == DriveAnswer::Reader;
        QString answer;
        switch (drive.answer) {
        case DriveAnswer::Reader:
            answer = CommandLineTexts::tr("the reader answers");
            break;
        case DriveAnswer::NotReader:
            answer = CommandLineTexts::tr("not the reader (%1 cannot be read at 0x8000)")
                         .arg(QLatin1String(kDriveProbeFile));
            break;
        case DriveAnswer::NotAnswering:
            answer = CommandLineTexts::tr("not answering (nothing came back from %1 within %2 seconds)")
                         .arg(QLatin1String(kDriveProbeFile))
                         .arg(kDriveAnswerSeconds);
            break;
        }
        const QString fileSystem = request.driveRoot.isEmpty() ? QString::fromStdString(drive.fileSystem)
                                                               : QStringLiteral("--drive-root");
        say(CommandLineTexts::tr("%1:  %2  %3  removable  %4")
                .arg(QLatin1Char(drive.letter))
                .arg(printablePath(QString::fromStdString(drive.rootFolder)), fileSystem, answer));
    });
    if (drives == 0) {
        say(CommandLineTexts::tr("No removable drive is mounted. The reader shows up as one: a volume on a "
                                 "removable disk, or any volume mounted under /media or /run/media."));
        return kNoReader;
    }
    return found ? kSuccess : kNoReader;
}

} // namespace cli
