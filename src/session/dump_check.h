// What a finished dump is: a known good dump (and then, once, a cartridge "Info" learns), a dump
// that matches nothing it should, or one there is nothing to compare with. Both shells print the
// lines after a dump's own.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "session/learned_database.h"
#include "cartdb/game_database.h"

struct CartridgeJob;

enum class DumpVerdict {
    Verified, // PRG and CHR are those of a title row
    PrgOnly, // the PRG is a title row's, the CHR is not
    NoMatch, // the database knows this cartridge or such a board, but not these CRCs
    MatchesRow, // no title row, but the CRCs are those of the romTable row of its key
    Unknown, // nothing to compare with
};

struct DumpCheck {
    DumpVerdict verdict = DumpVerdict::Unknown;
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0;
    const TitleEntry* title = nullptr; // Verified, PrgOnly
    bool learnTried = false;
    LearnOutcome learned = LearnOutcome::KeyKnown;
    QString learnError;
};

// Judges a dump of the job's settings; the job's probe tells whether the database knows the
// cartridge. Keys are never taken from the image.
DumpCheck checkDump(const CartridgeJob& job, const uint8_t* prg, const uint8_t* chr, const GameTables& tables);
// Teaches "Info" the cartridge of a verified dump under infoKey, the CRC-32 "Info" reads at
// $E000-$FFFF, unless a row has that key already.
void learnFromDump(const CartridgeJob& job, uint32_t infoKey, DumpCheck* check);
// The lines that follow a dump's own, translated.
QStringList dumpCheckLines(const DumpCheck& check);

// For a dump job that ended with success: reads the image it wrote, judges it and gives the lines.
// A verified dump the job's probe does not know is read once more the way "Info" reads it (which
// initialises the reader) and learned under that key. Nothing for other jobs. The worker must have
// finished.
QStringList afterDumpLines(const CartridgeJob& job);
