#include "session/drive_survey.h"

#include "device/device_link.h"
#include "platform/volumes.h"

const char* const kDriveProbeFile = device::kStatusFile;

size_t surveyDrives(const std::function<void(const SurveyedDrive&)>& found)
{
    const std::vector<platform::Drive> drives = platform::currentDrives();
    for (const platform::Drive& drive : drives) {
        device::forgetVolume();  // every drive is asked, not only the first reader
        SurveyedDrive surveyed;
        surveyed.letter = drive.letter;
        surveyed.rootFolder = drive.rootFolder;
        surveyed.fileSystem = drive.fileSystem;
        switch (device::probeDriveTimeBoxed(drive.letter, kDriveAnswerSeconds * 1000)) {
        case device::ProbeAnswer::Reader:
            surveyed.answer = DriveAnswer::Reader;
            break;
        case device::ProbeAnswer::NotReader:
            surveyed.answer = DriveAnswer::NotReader;
            break;
        case device::ProbeAnswer::NoAnswer:
            surveyed.answer = DriveAnswer::NotAnswering;
            break;
        }
        found(surveyed);
    }
    return drives.size();
}
