#include "jobs/dump_header.h"

namespace {

constexpr int32_t kChrRamSize = 8192;
constexpr int32_t kStandardControllers = 1;

} // namespace

std::array<uint8_t, kInesHeaderSize> nes2DumpHeader(const DumpedImage& image, const GameTables& tables)
{
    const TitleEntry* entry = catalogueEntryOf(tables, image.prgCrc, image.chrCrc, image.prgSize, image.chrSize);
    if (const CatalogueHeader* known = catalogueHeaderOf(tables, entry))
        return buildNes2Header(image.prgSize, image.chrSize, entry->mapper, known->nametable, known->battery != 0,
                               known->fields);
    // Unknown: what the settings say, the save RAM as battery-backed NVRAM.
    Nes2Fields fields;
    fields.prgNvram = nes2RamCode(image.ramSize) > 0 ? image.ramSize : 0;
    fields.chrRam = image.chrSize == 0 ? kChrRamSize : 0;
    fields.expansion = kStandardControllers;
    return buildNes2Header(image.prgSize, image.chrSize, image.mapper, image.mirroring, image.ramSize != 0, fields);
}
