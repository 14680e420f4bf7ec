// Our flash NROM board: an NROM layout whose PRG and CHR are JEDEC flash chips.
//
// PRG: a 32 KB chip at $8000-$FFFF (chip address = CPU address - $8000), decoding A0-A14 for
// commands, so the unlock cycles go to $D555 and $AAAA. Only CPU flash writes reach it; ordinary
// CPU writes are ignored, as on a ROM. A 16 KB image has to be programmed into both halves, which
// is how NROM shows it. (A smaller chip answers mirrored through the whole window.)
// CHR: an 8 KB chip at PPU $0000-$1FFF that decodes A0-A10 for commands (0x555 / 0x2AA), so the
// unlock cycles go to PPU $1555 and $0AAA. PPU writes reach it.
#pragma once

#include <memory>

#include "devsim/board.h"
#include "devsim/jedec_flash.h"

namespace devsim {

class FlashNromBoard : public Board {
public:
    explicit FlashNromBoard(std::shared_ptr<SimClock> clock, uint64_t eraseMs = 0, size_t prgSize = 32768,
                            size_t chrSize = 8192);

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t, uint8_t) override {}
    void cpuWriteFlash(uint16_t address, uint8_t value) override;
    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;

    JedecFlash& prgChip() { return prg_; }
    JedecFlash& chrChip() { return chr_; }

private:
    JedecFlash prg_;
    JedecFlash chr_;
};

} // namespace devsim
