// The common frame of bank-switched boards: PRG ROM seen through four 8 KB windows at
// $8000-$FFFF, CHR ROM or RAM through eight 1 KB windows at PPU $0000-$1FFF, and optional work RAM
// at $6000-$7FFF in 8 KB banks. A board sets the windows from its registers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "devsim/board.h"
#include "devsim/cartridge_memory.h"

namespace devsim {

// What a cartridge carries, as its image and board description say.
struct Cartridge {
    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr;  // empty: CHR RAM of chrRamSize bytes
    size_t chrRamSize = 8192;
    size_t workRamSize = 0;
    bool battery = false;
};

class BankedBoard : public Board {
public:
    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;
    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;
    void powerOn() override;

    WorkRam& workRam() { return ram_; }
    ChrMemory& chr() { return chr_; }
    const std::vector<uint8_t>& prg() const { return prg_; }

protected:
    explicit BankedBoard(Cartridge cartridge);

    // The registers' state at power-on; the windows must be set here.
    virtual void reset() = 0;
    // A CPU write that did not land in work RAM (any address from $4020 up).
    virtual void writeRegister(uint16_t address, uint8_t value) = 0;
    // Reads below $6000 and of $6000-$7FFF when no RAM answers: open bus unless the board decodes it.
    virtual uint8_t readLow(uint16_t address) { return cpuOpenBus(address); }
    // Boards whose banks follow what the PPU fetches (CHR latches) watch reads here.
    virtual void afterPpuRead(uint16_t) {}

    // On boards whose ROM stays on the data bus during a write (no ROM disable on the board), a
    // latch at $8000-$FFFF receives the written value ANDed with the ROM byte at that address.
    uint8_t withBusConflict(uint16_t address, uint8_t value) { return address >= 0x8000 ? value & cpuRead(address) : value; }

    // Bank numbers wrap at the chip's size; a negative bank counts from the last one (-1 = last).
    void mapPrg8(int slot, int bank);
    void mapPrg16(int slot, int bank);
    void mapPrg32(int bank);
    void mapChr1(int slot, int bank);
    void mapChr2(int slot, int bank);
    void mapChr4(int slot, int bank);
    void mapChr8(int bank);

    size_t prgSize() const { return prg_.size(); }
    size_t chrSize() const { return chr_.size(); }

    // Work RAM gating and banking, in 8 KB units.
    bool ramReadable_ = true;
    bool ramWritable_ = true;
    int ramBank_ = 0;

    std::vector<uint8_t> prg_;
    ChrMemory chr_;
    WorkRam ram_;
    size_t prgWindow_[4] = {};
    size_t chrWindow_[8] = {};

private:
    static size_t wrap(int bank, size_t bankSize, size_t total);
    size_t ramOffset(uint16_t address) const;
};

} // namespace devsim
