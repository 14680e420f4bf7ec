// UNROM 512 (30), the self-flashable wiring: a 39SF0x0-class PRG flash whose 16 KB banks appear at
// $8000-$BFFF (the last one fixed at $C000), 32 KB of CHR RAM in four 8 KB banks. Writes to
// $C000-$FFFF load the latch (bits 0-4 PRG bank, 5-6 CHR bank, 7 one-screen mirroring); writes to
// $8000-$BFFF go to the flash chip at the selected bank, which is how the board is programmed.
// The chip answers its software ID as a 39SF010A, 020A or 040 of its size does.
#pragma once

#include <memory>

#include "devsim/board.h"
#include "devsim/cartridge_memory.h"
#include "devsim/jedec_flash.h"

namespace devsim {

class Unrom512Board : public Board {
public:
    Unrom512Board(std::shared_ptr<SimClock> clock, uint64_t eraseMs = 0, size_t prgSize = 0x80000);

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;
    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;
    void powerOn() override { latch_ = 0; }

    JedecFlash& prgChip() { return prg_; }
    ChrMemory& chr() { return chr_; }

private:
    uint32_t chipAddress(uint16_t address) const;

    JedecFlash prg_;
    ChrMemory chr_;
    uint8_t latch_ = 0;
};

} // namespace devsim
