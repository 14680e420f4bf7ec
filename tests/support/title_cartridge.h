// A cartridge that stands for a title row: random bytes with the row's PRG and CHR CRC-32s, and the
// battery save its note names.
#pragma once

#include "cartdb/game_database.h"
#include "devsim/banked_board.h"
#include "session/identification.h"
#include "support/crc_forge.h"

namespace testsupport {

inline devsim::Cartridge cartridgeOfTitle(const TitleEntry& row)
{
    devsim::Cartridge cart;
    cart.prg = bytesWithCrc32(static_cast<size_t>(row.prgKb) * 1024, row.prgCrc32, row.prgCrc32);
    if (row.chrKb > 0)
        cart.chr = bytesWithCrc32(static_cast<size_t>(row.chrKb) * 1024, row.chrCrc32, row.chrCrc32 ^ 1);
    const int32_t ram = saveRamSizeFromNote(row.notes);
    cart.workRamSize = static_cast<size_t>(ram);
    cart.battery = ram > 0;
    return cart;
}

} // namespace testsupport
