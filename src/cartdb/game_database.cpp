#include "cartdb/game_database.h"

#include "cartdb/learned_roms.h"

GameTables knownTables()
{
    const LearnedRoms& learned = learnedRoms();
    return GameTables{romTable, romTableSize, titleTable, titleTableSize, learned.entries(), learned.size()};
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

    for (std::size_t i = 0; i < tables.titleCount; ++i) {
        const TitleEntry& t = tables.titles[i];
        if (t.prgCrc32 != info.prgCrc32)
            continue;
        info.date = t.date;
        info.publisher = t.publisher;
        info.localTitle = t.localTitle;
        info.notes = t.notes;
        info.mirroring = t.mirroring;
        info.mapper = t.mapper;
        break;
    }
    return prgSize;
}
