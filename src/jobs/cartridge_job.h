// The job record: the settings a job starts from, its buffer with the running offsets, and the
// cancel flag.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include <QString>

#include "formats/mirroring.h"

enum class JobOperation : int32_t {
    DumpRom = 0,
    FlashRom = 1,
    ReadRam = 2,
    WriteRam = 3,
};

constexpr int32_t code(JobOperation operation) { return static_cast<int32_t>(operation); }

// What a finished job found out, for the step that ends it: a dump's CRC-32s, taken from the
// buffer that was saved, so nobody reads the image back to learn them, and what a save looked like.
struct JobResult {
    bool dumped = false;
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0;
    // A save-RAM job's look at what it read: a Read RAM job has written its file all the same, a
    // Write RAM job nothing.
    bool saveRamAbsent = false;
};

// Whether bytes read at the save RAM's place look as though no save RAM is there.
using SaveRamCheck = bool (*)(const uint8_t* bytes, size_t size);

struct CartridgeJob {
    // The one field that two threads touch: the UI thread raises it, the erase wait reads it.
    std::atomic<int32_t> cancelRequested{0};
    QString fileName;
    QString scriptPath;
    int32_t operation = code(JobOperation::DumpRom);  // a JobOperation code, or anything else
    int32_t mapper = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    int32_t mirroring = code(MirroringMode::Vertical);
    bool oldAdapter = false;
    bool nes2Header = false; // a dump's file gets an NES 2.0 header
    int32_t length = 0;
    int32_t position = 0;
    int32_t chrOffset = 0;
    uint32_t probeCrc = 0;
    uint8_t* buffer = nullptr;
    JobResult result;
    // A save-RAM job with a check looks at what it reads; a Write RAM job reads the cartridge's
    // save first and writes nothing when it looks absent. nullptr: no look.
    SaveRamCheck saveRamCheck = nullptr;
};
