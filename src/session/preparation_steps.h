// The steps prepareJob (job_preparation.h) takes, each on its own: the image header check, the
// probe of the cartridge and the copy of the settings into the job record.
#pragma once

#include <cstdint>

#include <QString>

#include "session/identification.h"
#include "session/job_settings.h"

struct CartridgeJob;

enum class ImageCheck {
    Accepted,
    TooShort,  // fewer than 16 bytes could be read, or the file can't be opened
    NotInes,   // no "NES" 0x1A signature
    MapperTooLarge, // an NES 2.0 header names a mapper above 255, which no script has
};

// Reads the first 16 bytes of an image to flash; on acceptance, mapper gets the iNES mapper number.
ImageCheck checkImageHeader(const QString& path, int32_t* mapper);

// Makes sure the reader was initialised during this run (finding and initialising it only when
// nothing has yet), holds it against other programs, then takes the CRC-32 of CPU $E000-$FFFF.
// true when it may go on: the hold then stays for the job, whose end releases it. Otherwise the
// hold is released and failure says why, as identification would (NoDevice, Disconnected,
// Busy, LockFailed or InitFailed). A short read is not otherwise checked.
bool probeCartridge(bool oldAdapter, uint32_t* probeCrc, IdentifyOutcome* failure);

// Copies the inputs of a job into its record; operation and probeCrc are the caller's.
void fillJob(CartridgeJob& job, const JobSettings& settings, const QString& fileName, const QString& scriptPath);
