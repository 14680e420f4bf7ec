// Identification by reading, for a cartridge whose $E000-$FFFF key no table row knows: the
// power-on view first, which names a 16 or 32 KB PRG by its CRC-32 without a single write; then
// trials, each a candidate board's own dump script run under the write guard, whose dump is held
// against the CRC-32s of the title rows and catalogue entries of that board.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QString>

#include "cartdb/game_database.h"

struct SearchOptions {
    QString scriptsFolder;
    bool readOnly = false;          // stop after the power-on view
    bool lowWritesAllowed = false;  // the user allows trials to write below $8000
    // From the searching thread: a sign of life for whoever watches it, and the trials' progress.
    std::function<void()> alive;
    std::function<void(int done, int of)> progress;
};

enum class SearchEnd {
    Found,
    NotFound,
    ReadFailed,      // a read of the power-on view or of $6000-$7FFF came back short
    SaveRamChanged,  // a trial changed what $6000-$7FFF reads: stopped at once
    Cancelled,
};

struct SearchReport {
    SearchEnd end = SearchEnd::NotFound;
    const TitleEntry* title = nullptr;   // when found
    bool byPowerOnView = false;          // found without a trial
    // Found by a PRG that one title alone has, on a board whose CHR only writes below $8000 show.
    bool chrUnchecked = false;
    std::vector<int32_t> mappersTried;   // in the order tried, each once
    std::vector<int32_t> mappersHeldBack; // tried, but the guard dropped writes below $8000
    int32_t ramBytesChanged = 0;
    int32_t ramChangedBy = -1;           // the mapper whose trial changed it
};

// The mappers trials go through: those of the title table's rows that have a script (scripted[n]
// for mapper n, as mappersWithScripts lists them), then those of the catalogue's entries that the
// title table lacks, each group most rows first; never NROM, whose whole PRG the power-on view shows.
std::vector<int32_t> trialCandidates(const GameTables& tables, const std::vector<bool>& scripted);

// Runs on the thread that holds the reader, after the probe found probeKey unknown.
SearchReport searchByReading(uint32_t probeKey, const GameTables& tables, const SearchOptions& options);

// The settings a title row stands for, as lookupCartridge fills them for a known key.
CartridgeInfo cartridgeFromTitle(const TitleEntry& title);
