// The step that ends a job, after its worker has finished and before any line is shown: judges a
// dump by the CRCs the worker kept, and teaches "Info" a verified cartridge it does not know yet.
// Both shells call it; the lines come from outcome_lines.
#pragma once

#include "session/dump_check.h"
#include "session/learned_database.h"

struct CartridgeJob;

struct JobEnd {
    int err = 0;         // as the worker's error signal gave it: 1 success, 0 failure
    bool succeeded = false;
    bool dumped = false; // a dump that was saved; check holds its verdict
    DumpCheck check;
    bool saveRamAbsent = false; // a save read whose bytes look like no save RAM (the file is written)
    bool learnTried = false;
    LearnOutcome learned = LearnOutcome::KeyKnown;
    QString learnError;
};

// err as the worker's error signal gives it. A verified dump of a cartridge "Info" does not reach
// yet is read once more the way "Info" reads it (after a fresh initialisation, from the reader the
// dump came from) and learned under that key. The worker must be out of its run.
JobEnd endJob(const CartridgeJob& job, int err);

// Teaches "Info" the cartridge of a verified dump under infoKey, the CRC-32 "Info" reads at
// $E000-$FFFF, unless a row has that key already.
void learnFromDump(const CartridgeJob& job, uint32_t infoKey, JobEnd* end);
