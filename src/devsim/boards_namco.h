// Namco's boards: the 108 family of bank-select/bank-data mappers, the 163 and the 175/340.
#pragma once

#include "devsim/bank_select_registers.h"
#include "devsim/banked_board.h"

namespace devsim {

// Namco 108 (206), MMC3's register file without its mode bits, and the boards wired around it:
//   88 and 154: CHR A16 follows PPU A12, so $0000-$0FFF sees the low 64 KB and $1000 the high;
//   76: the four 1 KB registers R2-R5 drive 2 KB banks, R0/R1 are unused;
//   95: CHR bank bit 5 drives mirroring (the memories are the 206's).
class Namco108Board : public BankedBoard {
public:
    enum class Wiring { Plain, ChrA16FromA12, TwoKilobyteChr, MirroringFromChr };
    Namco108Board(Cartridge c, Wiring wiring) : BankedBoard(std::move(c)), wiring_(wiring) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void apply();

    Wiring wiring_;
    BankSelectRegisters regs_;
};

// Namco 163 (19): 1 KB CHR banks at $8000-$B800, PRG at $E000/$E800/$F000, battery RAM at $6000
// with write protection in $F800. CHR values $E0 and up select nametable RAM unless $E800 bit 6
// (low pattern table) or bit 7 (high) says ROM.
class Namco163Board : public BankedBoard {
public:
    explicit Namco163Board(Cartridge c) : BankedBoard(std::move(c)) {}

    uint8_t ppuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void apply();
    bool nametableAt(int slot) const;

    uint8_t chrReg_[8] = {};
    uint8_t prgReg_[3] = {};
    uint8_t protect_ = 0;
};

// Namco 175 and 340 (210): 1 KB CHR banks at $8000-$B800 and PRG at $E000/$E800/$F000 as on the
// 163; the 175 enables its work RAM through bit 0 of $C000.
class Namco175Board : public BankedBoard {
public:
    explicit Namco175Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;
};

} // namespace devsim
