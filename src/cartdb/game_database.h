// The built-in game database and the lookup behind "Info".
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/ines_header.h"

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

// What a catalogue entry is besides a known good dump: how the catalogue marks it, and the NES 2.0
// header of its file as the converter derived it from the board.
enum class CatalogueKind : int32_t { Release, Prototype, Pirate, BadDump, Rip };
// How the header stands against the headered-file CRC of the public catalogue.
enum class HeaderCheck : int32_t {
    Exact,     // the derived header gives that CRC
    Near,      // a nearby variant gives it and was taken
    Differs,   // none does; the derived fields are kept
    Unchecked, // no CRC to check against
};

struct CatalogueHeader {
    CatalogueKind kind;
    int32_t nametable; // the header's own: 0 vertical, 1 horizontal, 4 four-screen
    int32_t battery;
    Nes2Fields fields;
    HeaderCheck check;
    uint32_t nesCrc32; // CRC-32 of the headered file (check value), 0 when unknown
};

// Generated at build time from src/cartdb/data/*.tsv.
extern const RomEntry romTable[];
extern const std::size_t romTableSize;
extern const TitleEntry titleTable[];
extern const std::size_t titleTableSize;
// Every region's releases, the Japanese ones too, in the title row's form: localTitle holds the
// catalogue's name ("Super Mario Bros. (World)"). catalogueHeaders runs beside it.
extern const TitleEntry catalogueTable[];
extern const CatalogueHeader catalogueHeaders[];
extern const std::size_t catalogueTableSize;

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
    const TitleEntry* catalogue = nullptr;
    const CatalogueHeader* catalogueHeaders = nullptr; // beside catalogue, or none
    std::size_t catalogueCount = 0;
};

// The first title row, then catalogue entry, for which fits is true: Japanese releases keep their
// title row's name, and the catalogue adds the rest.
template <typename Fits>
const TitleEntry* firstNamedDump(const GameTables& tables, Fits fits)
{
    for (std::size_t i = 0; i < tables.titleCount; ++i)
        if (fits(tables.titles[i]))
            return &tables.titles[i];
    for (std::size_t i = 0; i < tables.catalogueCount; ++i)
        if (fits(tables.catalogue[i]))
            return &tables.catalogue[i];
    return nullptr;
}

// Whether entry is one of the catalogue's rather than a title row.
bool inCatalogue(const GameTables& tables, const TitleEntry* entry);

// The catalogue entry of the dump with these CRCs and sizes (in bytes), or nullptr.
const TitleEntry* catalogueEntryOf(const GameTables& tables, uint32_t prgCrc32, uint32_t chrCrc32, int32_t prgSize,
                                   int32_t chrSize);
// The header beside a catalogue entry, or nullptr for any other row or without headers.
const CatalogueHeader* catalogueHeaderOf(const GameTables& tables, const TitleEntry* entry);

// Every row "Info" knows: the built-in tables, and after them the rows learned so far in this
// process (see learned_roms.h). A search that must see the built-in rows alone clears learned.
GameTables knownTables();

// Fills info from the first romTable (then learned) row whose probeKey is key, then from the first titleTable row
// with that row's PRG CRC. Returns the row's prgSize, or 0 when nothing usable matched.
uint32_t lookupCartridge(uint32_t key, CartridgeInfo& info);
uint32_t lookupCartridge(uint32_t key, CartridgeInfo& info, const GameTables& tables);
