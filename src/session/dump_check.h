// What a finished dump is, judged from its CRCs against every table: a known good dump, a dump of
// a board and sizes the database knows that matches none of its dumps, or a cartridge the database
// does not know. No I/O: the CRCs come from the job.
#pragma once

#include <cstdint>

#include <QString>

#include "cartdb/game_database.h"

enum class DumpVerdict {
    Verified, // PRG and CHR are those of a title row or of any table's row
    PrgOnly, // the PRG is a title row's, the CHR is not
    NoMatch, // the database knows this cartridge, or this mapper with these sizes, but not these CRCs
    NotInDatabase, // nothing of this mapper and these sizes to compare with
};

// A finished dump as the job saw it.
struct DumpFacts {
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t mapper = 0;
    uint32_t probeCrc = 0; // the job's probe, which tells whether "Info" knows the cartridge
};

struct DumpCheck {
    DumpVerdict verdict = DumpVerdict::NotInDatabase;
    DumpFacts facts;
    // Verified: the name "Info" shows for it, version tag included; PrgOnly: the title row's own.
    QString name;
    const TitleEntry* title = nullptr; // the title row of a Verified dump, if any; PrgOnly's
    const RomEntry* row = nullptr;     // the row of a Verified dump that no title row names
    bool rowKnown = false;             // the job's probe reaches a row of this dump: nothing to learn
};

DumpCheck judgeDump(const DumpFacts& facts, const GameTables& tables);

// "Donkey Kong [V1.0]": the romanised title with the version tag the Japanese one carries, as
// "Info" names a cartridge it learned from a dump of that title.
QString learnedTitleName(const TitleEntry& title);
