// NROM (mapper 0): 16 or 32 KB PRG at $8000 (16 KB mirrored at $C000), 8 KB CHR ROM or RAM, no
// registers; the optional work RAM at $6000 models the family boards that carry one.
#pragma once

#include <vector>

#include "devsim/board.h"
#include "devsim/cartridge_memory.h"

namespace devsim {

class NromBoard : public Board {
public:
    NromBoard(std::vector<uint8_t> prg, std::vector<uint8_t> chr, size_t workRamSize = 0, bool battery = true);

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;
    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;
    void powerOn() override { workRam_.powerOn(); }

    ChrMemory& chr() { return chr_; }
    WorkRam& workRam() { return workRam_; }
    const std::vector<uint8_t>& prg() const { return prg_; }

private:
    std::vector<uint8_t> prg_;
    ChrMemory chr_;
    WorkRam workRam_;
};

} // namespace devsim
