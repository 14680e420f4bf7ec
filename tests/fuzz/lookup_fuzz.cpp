// Door: the database lookups behind "Info", with whatever bytes the probe read returned and any
// CRC key.
#include <cstdint>

#include "session/identification.h"
#include "cartdb/crc32.h"
#include "cartdb/game_database.h"
#include "fuzz_support.h"

namespace {

void lookUp(uint32_t key)
{
    CartridgeInfo info;
    if (lookupCartridge(key, info) != 0)
        saveRamSizeFromNote(info.notes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputReader input(data, size);
    lookUp(input.le32());
    // A known key, so that the rows' texts and notes are read too.
    if (romTableSize != 0)
        lookUp(romTable[input.le16() % romTableSize].probeKey);
    // The probe: CRC-32 of the bytes read; a running CRC over two pieces must equal the whole.
    const uint32_t whole = crc32(data, size);
    const size_t cut = size / 3;
    if (crc32(data + cut, size - cut, crc32(data, cut)) != whole)
        __builtin_trap();
    lookUp(whole);
    return 0;
}
