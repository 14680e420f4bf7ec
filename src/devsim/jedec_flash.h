// A parallel NOR flash chip driven by JEDEC command cycles: unlock with 0xAA at 0x5555 and 0x55
// at 0x2AAA, then 0xA0 (program one byte), 0x80 0xAA 0x55 0x10 (chip erase) or 0x80 0xAA 0x55 0x30
// (sector erase at the written address), 0x90 (product id) and 0xF0 (reset).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "devsim/sim_clock.h"

namespace devsim {

class JedecFlash {
public:
    // commandMask: the address lines the chip decodes for command cycles (0x7FFF for chips that
    // decode A0-A14, 0x7FF for chips that decode A0-A10).
    JedecFlash(size_t size, std::shared_ptr<SimClock> clock, uint64_t eraseMs = 0, uint32_t commandMask = 0x7FFF,
               size_t sectorSize = 4096, uint8_t makerId = 0xBF, uint8_t deviceId = 0xB7);

    uint8_t read(uint32_t address);
    void write(uint32_t address, uint8_t value);

    bool busy() const;
    std::vector<uint8_t>& contents() { return data_; }
    const std::vector<uint8_t>& contents() const { return data_; }
    size_t size() const { return data_.size(); }
    // Programs at most this many more bytes and then silently drops programs (a worn cell).
    void failProgramAfter(size_t bytes) { programBudget_ = bytes; }

private:
    enum class State { Read, Unlocked1, Unlocked2, Program, EraseSetup, EraseUnlocked1, EraseUnlocked2, ProductId };

    uint32_t chipAddress(uint32_t address) const { return address % static_cast<uint32_t>(data_.size()); }
    bool isCommand(uint32_t address, uint32_t expected) const
    {
        return (address & commandMask_) == (expected & commandMask_);
    }

    std::vector<uint8_t> data_;
    std::shared_ptr<SimClock> clock_;
    uint64_t eraseMs_;
    uint32_t commandMask_;
    size_t sectorSize_;
    uint8_t makerId_;
    uint8_t deviceId_;
    State state_ = State::Read;
    uint64_t busyUntil_ = 0;
    bool toggle_ = false;
    size_t programBudget_ = SIZE_MAX;
};

} // namespace devsim
