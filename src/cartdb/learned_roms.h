// Rows the program learned from verified dumps, searched after the built-in romTable. This room
// only keeps them; reading and writing the per-user file is the program's business.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "cartdb/game_database.h"
#include "formats/database_row.h"

class LearnedRoms {
public:
    void clear();
    void add(const RomRow& row);
    const std::deque<RomRow>& rows() const { return rows_; }
    // Views of rows() as table rows; valid until the next change.
    const RomEntry* entries() const { return entries_.data(); }
    std::size_t size() const { return entries_.size(); }

private:
    // A deque keeps each row, and so each title's characters, in place while rows are added.
    std::deque<RomRow> rows_;
    std::vector<RomEntry> entries_;
};

// The process's learned rows: knownTables() hands them to every lookup after romTable.
LearnedRoms& learnedRoms();

// The first row with this key in romTable and then the learned rows, whatever its PRG size; null
// when the key is new.
const RomEntry* findProbeKey(uint32_t key, const GameTables& tables);

// How many titleTable titles "Info" can reach: those whose PRG CRC is the PRG CRC of the row that
// wins for some key (a row with a PRG size). Rows repeating an earlier title row's PRG CRC count
// once.
std::size_t reachableTitleCount(const GameTables& tables);
