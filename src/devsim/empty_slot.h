// No cartridge in the slot: every byte reads 0xFF and writes go nowhere.
#pragma once

#include "devsim/board.h"

namespace devsim {

class EmptySlot : public Board {
public:
    uint8_t cpuRead(uint16_t) override { return 0xFF; }
    void cpuWrite(uint16_t, uint8_t) override {}
    uint8_t ppuRead(uint16_t) override { return 0xFF; }
    void ppuWrite(uint16_t, uint8_t) override {}
};

} // namespace devsim
