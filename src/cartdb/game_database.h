// The built-in game database and the lookup behind "Info".
#pragma once

#include <cstddef>
#include <cstdint>

// A cartridge as its last 8 KB of PRG identify it. Texts are zero-terminated UTF-16.
struct RomEntry {
    const char16_t* title;
    int32_t mirroring;   // MirroringMode code: 0 vertical, 1 horizontal, 4 four-screen
    int32_t batteryFlag; // informational only
    uint32_t prgCrc32;   // key into titleTable
    int32_t prgSize;     // bytes; 0 makes the row count as no match
    uint32_t chrCrc32;   // 0 without CHR ROM
    int32_t chrSize;     // bytes; 0 for CHR RAM
    uint32_t probeKey;   // CRC-32 of CPU $E000-$FFFF
    int32_t mapper;
};

// A Japanese release, keyed by the CRC-32 of its whole PRG ROM.
struct TitleEntry {
    const char16_t* englishTitle;
    const char16_t* date;       // "1983/7/15", "?" for unknown digits
    const char16_t* publisher;
    const char16_t* localTitle; // Japanese title, maybe with a version tag such as "[V1.1]"
    int32_t mirroring;          // 0, 1, 3 (mapper-controlled) or 4; overrides the RomEntry value
    uint32_t prgCrc32;
    int32_t prgKb;
    uint32_t chrCrc32;
    int32_t chrKb;
    int32_t mapper;             // 255 where unknown; overrides the RomEntry value
    const char16_t* notes;      // save memory: "-", "SRAM 8KB", "EEP 1Kb", "?KB", ...
};

// Generated at build time from src/cartdb/data/*.tsv.
extern const RomEntry romTable[];
extern const std::size_t romTableSize;
extern const TitleEntry titleTable[];
extern const std::size_t titleTableSize;

struct CartridgeInfo {
    const char16_t* title = nullptr;
    const char16_t* date = nullptr;
    const char16_t* publisher = nullptr;
    const char16_t* localTitle = nullptr;
    int32_t mirroring = 0;
    uint32_t prgCrc32 = 0;
    int32_t prgSize = 0;
    uint32_t chrCrc32 = 0;
    int32_t chrSize = 0;
    int32_t mapper = 0;
    const char16_t* notes = nullptr;
};

// Any pair of tables; lets tests search tables of their own. Learned rows, if any, are searched
// after roms.
struct GameTables {
    const RomEntry* roms;
    std::size_t romCount;
    const TitleEntry* titles;
    std::size_t titleCount;
    const RomEntry* learned = nullptr;
    std::size_t learnedCount = 0;
};

// Every row "Info" knows: the built-in tables, and after them the rows learned so far in this
// process (see learned_roms.h). A search that must see the built-in rows alone clears learned.
GameTables knownTables();

// Fills info from the first romTable (then learned) row whose probeKey is key, then from the first titleTable row
// with that row's PRG CRC. Returns the row's prgSize, or 0 when nothing usable matched.
uint32_t lookupCartridge(uint32_t key, CartridgeInfo& info);
uint32_t lookupCartridge(uint32_t key, CartridgeInfo& info, const GameTables& tables);
