// The NES 2.0 header a dump's file gets: the catalogue's own for a known good dump, so that the
// file is the catalogue's byte for byte, or one made from the job's settings.
#pragma once

#include <array>
#include <cstdint>

#include "cartdb/game_database.h"
#include "formats/ines_header.h"

// What the job read, as the header needs it.
struct DumpedImage {
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t mapper = 0;
    int32_t mirroring = 0;
    int32_t ramSize = 0;  // the settings' save RAM: kept by a battery when not 0
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0;
};

std::array<uint8_t, kInesHeaderSize> nes2DumpHeader(const DumpedImage& image, const GameTables& tables);
