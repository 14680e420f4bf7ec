// A cartridge as the reader's bus sees it.
#pragma once

#include <cstdint>

namespace devsim {

// What a CPU read that nothing on the cartridge answers gives: the data bus is left floating and
// still holds the last byte driven onto it, the high byte of the address the read just put out
// (public NES open-bus behaviour). So a board without work RAM reads $60-$7F at $6000-$7FFF.
constexpr uint8_t cpuOpenBus(uint16_t address) { return static_cast<uint8_t>(address >> 8); }

class Board {
public:
    virtual ~Board() = default;

    virtual uint8_t cpuRead(uint16_t address) = 0;
    virtual void cpuWrite(uint16_t address, uint8_t value) = 0;
    // A CPU write with the flash chip's write enable asserted. Boards without a flash chip on the
    // CPU bus see an ordinary write.
    virtual void cpuWriteFlash(uint16_t address, uint8_t value) { cpuWrite(address, value); }
    virtual uint8_t ppuRead(uint16_t address) = 0;
    virtual void ppuWrite(uint16_t address, uint8_t value) = 0;
    // Back to the state the board has when the console is switched on. Constructors leave it to
    // their caller, so that it runs once on the whole board: makeBoard and the reader's slot call it.
    virtual void powerOn() {}
};

} // namespace devsim
