// What "Info" finds out about the inserted cartridge, without the words the user reads.
#pragma once

#include <cstdint>

#include "cartdb/game_database.h"
#include "session/identification_search.h"
#include "session/learned_database.h"

enum class IdentifyOutcome {
    NoDevice,    // no drive answered as the reader
    Disconnected, // the reader found before has gone, or another volume took its place
    Busy,        // another program holds the reader
    LockFailed,  // the reader could not be held against other programs
    InitFailed,  // the initialisation command was not written
    ReadFailed,  // one of the two 8 KB reads came back short
    Unstable,    // the two reads differ
    Cancelled,   // the user cancelled it at a device access
    NoAnswer,    // a device access did not come back within the silence limit: it was given up
    Blank,       // every bit set and not in the database
    SaveRamChanged, // a trial changed what $6000-$7FFF reads: the search stopped there
    Unknown,     // not in the database
    Known,
};

// CRC-32 of 8192 bytes of 0xFF: an erased flash cartridge or an empty slot.
constexpr uint32_t kBlankCartridgeCrc = 0xB4293435;

struct Identification {
    IdentifyOutcome outcome = IdentifyOutcome::NoDevice;
    uint32_t crc = 0;    // CRC-32 of CPU $E000-$FFFF, once both reads agreed
    CartridgeInfo info;  // filled for a known cartridge
    int32_t ramSize = 0; // save-RAM bytes for a known cartridge, from its note
    // For a key no row knows: what the search by reading found and tried, when it ran.
    bool searched = false;
    SearchReport search;
    // Whether the key of a cartridge found by reading was learned (identification_learning.h).
    bool learnTried = false;
    LearnOutcome learned = LearnOutcome::KeyKnown;
    QString learnError;
};

enum class ReaderChoice {
    Afresh,     // look for a reader on every drive, as "Info" does
    KeepFound,  // the reader found before, or none: as after a job on it
};

// Finds the reader, holds it against other programs while it initialises it and reads CPU
// $E000-$FFFF twice, then looks the CRC up; a key no row knows is then searched for by reading, as
// search says (identification_search.h), unless search is null. With the device link's cancel flag
// raised on this thread it stops at its next device access, says Cancelled and leaves the hold to
// whoever cancelled it: a thread given up in a read may wake long after another has taken the hold.
Identification identifyCartridge(bool oldAdapter, ReaderChoice choice = ReaderChoice::Afresh,
                                 const SearchOptions* search = nullptr);

// Save-RAM bytes a database note stands for: none for a missing note or one starting with '-',
// the size for "SRAM 16KB" and "SRAM 32KB", 8192 for any other.
int32_t saveRamSizeFromNote(const char16_t* note);
