#include "cartdb/game_database.h"

#include <cstdint>

#include "cartdb/learned_roms.h"

namespace {

constexpr int32_t kUnknownMapper = 255;

} // namespace

GameTables knownTables()
{
    const LearnedRoms& learned = learnedRoms();
    return GameTables{romTable,           romTableSize,    titleTable,       titleTableSize, learned.entries(),
                      learned.size(),     catalogueTable,  catalogueHeaders, catalogueTableSize};
}

bool inCatalogue(const GameTables& tables, const TitleEntry* entry)
{
    // Compared as addresses: the pointer need not be into the catalogue at all.
    const auto at = reinterpret_cast<std::uintptr_t>(entry);
    const auto first = reinterpret_cast<std::uintptr_t>(tables.catalogue);
    return tables.catalogue && at >= first && at < first + tables.catalogueCount * sizeof(TitleEntry);
}

const TitleEntry* catalogueEntryOf(const GameTables& tables, uint32_t prgCrc32, uint32_t chrCrc32, int32_t prgSize,
                                   int32_t chrSize)
{
    for (std::size_t i = 0; i < tables.catalogueCount; ++i) {
        const TitleEntry& t = tables.catalogue[i];
        if (t.prgCrc32 == prgCrc32 && t.chrCrc32 == chrCrc32 && t.prgKb * 1024 == prgSize
            && t.chrKb * 1024 == chrSize)
            return &t;
    }
    return nullptr;
}

const CatalogueHeader* catalogueHeaderOf(const GameTables& tables, const TitleEntry* entry)
{
    if (!tables.catalogueHeaders || !inCatalogue(tables, entry))
        return nullptr;
    return &tables.catalogueHeaders[static_cast<std::size_t>(entry - tables.catalogue)];
}

uint32_t lookupCartridge(uint32_t key, CartridgeInfo& info)
{
    return lookupCartridge(key, info, knownTables());
}

uint32_t lookupCartridge(uint32_t key, CartridgeInfo& info, const GameTables& tables)
{
    // Keys repeat; the first row in table order wins, and built-in rows come before learned ones.
    const RomEntry* rom = findProbeKey(key, tables);
    if (!rom)
        return 0;

    info.title = rom->title;
    info.mirroring = rom->mirroring;
    info.prgCrc32 = rom->prgCrc32;
    info.prgSize = rom->prgSize;
    info.chrCrc32 = rom->chrCrc32;
    info.chrSize = rom->chrSize;
    info.mapper = rom->mapper;
    // Rows without a PRG size stand for keys too common to identify anything, such as all zeros.
    if (rom->prgSize <= 0)
        return 0;
    const uint32_t prgSize = static_cast<uint32_t>(rom->prgSize);

    const uint32_t prgCrc = info.prgCrc32;
    if (const TitleEntry* t = firstNamedDump(tables, [prgCrc](const TitleEntry& e) { return e.prgCrc32 == prgCrc; })) {
        info.date = t->date;
        info.publisher = t->publisher;
        info.localTitle = t->localTitle;
        info.notes = t->notes;
        // A catalogue entry whose board has no mapper number leaves the row's settings alone.
        if (t->mapper != kUnknownMapper || !inCatalogue(tables, t)) {
            info.mirroring = t->mirroring;
            info.mapper = t->mapper;
        }
    }
    return prgSize;
}
