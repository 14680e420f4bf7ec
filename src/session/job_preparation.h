// Getting a job ready, the same way under both shells: first what needs no reader (the mapper's
// script, the file), then the job record from the settings, then the reader found, held and its
// cartridge probed.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "jobs/cartridge_job.h"
#include "session/preparation_steps.h"

enum class PrepareStop {
    Ready,
    NoFile,         // no file was given (a dialog closed without one): nothing to say
    NoScript,       // the mapper has no script
    FileRefused,    // the file cannot be read or written as the job needs
    NoReader,       // no drive answered as the reader
    ReaderRefused,  // the reader could not be initialised, is busy, or went away
};

struct Preparation {
    PrepareStop stop = PrepareStop::Ready;
    QStringList lines;  // why it stopped, as the user reads it
};

// The folder of the mapper scripts the programs ship ("mapper" in the program folder).
QString shippedScriptsFolder();
// scriptsFolder + "/" + mapper in decimal + ".nut".
QString scriptPathIn(const QString& scriptsFolder, int32_t mapper);

// Fills job for operation on fileName with settings and the script from scriptsFolder, and probes
// the cartridge. A save-RAM job looks at the save RAM (save_ram_check.h). On Ready the reader is
// held for the job. The previous job on this record must have finished.
Preparation prepareJob(CartridgeJob& job, JobOperation operation, const QString& fileName,
                       const JobSettings& settings, const QString& scriptsFolder);

// An image to flash, looked at before anything else: a file the job may read, with an iNES header,
// whose mapper then picks the script. Why not, as the user reads it; empty when it may go on.
QStringList flashImageProblem(const QString& file, int32_t* mapper);
