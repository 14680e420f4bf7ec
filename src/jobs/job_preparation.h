// What happens between choosing a file and starting the worker, without a window: the mapper
// script's path, the settings copied into the job record, the device made ready and the probe CRC
// taken; and the flash image's header check. The desktop program and the command line share it.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "jobs/cartridge_job.h"

// The settings box's values a job starts from.
struct JobSettings {
    int32_t mapper = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    int32_t mirroring = code(MirroringMode::Vertical);
    bool oldAdapter = false;
};

enum class PrepareStatus {
    Ready,
    NoScript,
    NoFileName,
    NoDevice,
    InitFailed,
};

// scriptsFolder + "/" + mapper + ".nut"; scriptsFolder is the "mapper" folder beside the program.
QString mapperScriptPath(const QString& scriptsFolder, int32_t mapper);

// Fills the job's inputs and its probe CRC. Finds and initialises the device only when no
// initialisation has happened in this run yet.
PrepareStatus prepareJobRecord(CartridgeJob& job, const QString& scriptsFolder, const JobSettings& settings,
                               const QString& fileName);

// The console lines for a refusal (none for Ready and NoFileName), translated in the main tab's
// context, and whether the separator follows them.
QStringList preparationLines(PrepareStatus status, const QString& scriptPath);
bool preparationEndsWithSeparator(PrepareStatus status);

enum class FlashFileStatus {
    Ready,
    LengthError,
    FormatError,
};

// Reads the first 16 bytes of a flash image; on Ready, mapper holds its iNES mapper number.
FlashFileStatus checkFlashFile(const QString& fileName, int32_t* mapper);
QString flashFileMessage(FlashFileStatus status);

// The line the main tab shows as a job starts: the caption, then the file on the next line.
QString jobStartMessage(JobOperation operation, const QString& fileName);
// ">Success!" or ">Operation failure.": the main tab's end line for the worker's error(err).
QString jobEndMessage(int err);
// "Please set ram size.": the refusal of the two RAM commands without a RAM size.
QString ramSizeMissingMessage();
