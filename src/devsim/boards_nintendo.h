// Nintendo's boards (NROM lives in nrom.h): discrete latches (UxROM, UN1ROM, CNROM, AxROM, BNROM,
// GxROM) and the MMC1-MMC5 families.
// The discrete latches have bus conflicts unless a board says otherwise.
#pragma once

#include "devsim/bank_select_registers.h"
#include "devsim/banked_board.h"
#include "devsim/discrete_latch_board.h"

namespace devsim {

// UxROM (2): a 16 KB bank at $8000, the last bank fixed at $C000. Mapper 180 fixes the first bank
// at $8000 and switches $C000 instead.
class UxromBoard : public DiscreteLatchBoard {
public:
    UxromBoard(Cartridge c, bool switchUpperHalf) : DiscreteLatchBoard(std::move(c)), upper_(switchUpperHalf) {}

protected:
    void latch(uint8_t value) override
    {
        mapChr8(0);
        if (upper_) {
            mapPrg16(0, 0);
            mapPrg16(1, value & 0x07);
        } else {
            mapPrg16(0, value & 0x0F);
            mapPrg16(1, -1);
        }
    }

private:
    bool upper_;
};

// UN1ROM (94): PRG bits 2-4 select the 16 KB bank at $8000, the last bank fixed at $C000; CHR RAM.
class Un1romBoard : public DiscreteLatchBoard {
public:
    explicit Un1romBoard(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override { mapSwitchedLowHalf((value >> 2) & 7, 0); }
};

// CNROM (3): an 8 KB CHR bank chosen by writes to $8000-$FFFF.
class CnromBoard : public BankedBoard {
public:
    explicit CnromBoard(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000)
            mapChr8(withBusConflict(address, value) & 0x03);
    }
};

// CNROM with 8 KB of CHR ROM whose two chip selects are wired to latch bits 0-1 (185): the CHR ROM
// answers only while they hold the game's own value (0-3) and leaves the PPU bus open otherwise,
// where a read sees the low byte of its address. Bits 4-5 drive the security diodes.
class CnromChipSelectBoard : public BankedBoard {
public:
    CnromChipSelectBoard(Cartridge c, uint8_t enable) : BankedBoard(std::move(c)), enable_(enable) {}

    uint8_t ppuRead(uint16_t address) override
    {
        if (address < 0x2000 && (latch_ & 3) != enable_)
            return static_cast<uint8_t>(address);
        return BankedBoard::ppuRead(address);
    }

protected:
    void reset() override
    {
        latch_ = 0;
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000)
            latch_ = withBusConflict(address, value);
    }

private:
    uint8_t enable_;
    uint8_t latch_ = 0;
};

// AxROM (7): a 32 KB PRG bank in bits 0-2, one-screen mirroring in bit 4; CHR RAM. AMROM has bus
// conflicts; ANROM's 74HC02 and AOROM's positive-enable ROMs keep the ROM off the bus while writing.
class AxromBoard : public BankedBoard {
public:
    AxromBoard(Cartridge c, bool busConflicts) : BankedBoard(std::move(c)), busConflicts_(busConflicts) {}

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000)
            mapPrg32((busConflicts_ ? withBusConflict(address, value) : value) & 0x07);
    }

private:
    bool busConflicts_;
};

// BNROM (34): the latch selects the 32 KB PRG bank; 8 KB of CHR RAM, not banked.
class BnromBoard : public DiscreteLatchBoard {
public:
    explicit BnromBoard(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

protected:
    void reset() override
    {
        DiscreteLatchBoard::reset();
        mapChr8(0);
    }
    void latch(uint8_t value) override { mapPrg32(value); }
};

// GxROM (66): PRG 32 KB bank in bits 4-5, CHR 8 KB bank in bits 0-1. Other makers' discrete boards
// wire the same latch otherwise: Sachen's SA-008-A (148) has the PRG bank in bit 3 and the CHR bank in
// bits 0-2 (prgShift 3, prgMask 1, chrMask 7).
class GxromBoard : public BankedBoard {
public:
    explicit GxromBoard(Cartridge c, int prgShift = 4, uint8_t prgMask = 0x03, uint8_t chrMask = 0x03)
        : BankedBoard(std::move(c)), prgShift_(prgShift), prgMask_(prgMask), chrMask_(chrMask)
    {
    }

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000) {
            value = withBusConflict(address, value);
            mapPrg32((value >> prgShift_) & prgMask_);
            mapChr8(value & chrMask_);
        }
    }

private:
    int prgShift_;
    uint8_t prgMask_;
    uint8_t chrMask_;
};

// MMC1 (1): a serial port of five writes. Wirings: with 512 KB PRG (SUROM, SXROM) bit 4 of the CHR
// bank registers is PRG A18; with 16 KB work RAM (SOROM) bit 3, with 32 KB (SXROM) bits 2-3
// select the RAM bank; on CHR RAM boards up to 256 KB (SNROM) bit 4 disables the RAM.
class Mmc1Board : public BankedBoard {
public:
    // mmc1a: the MMC1A (mapper 155), which has no work RAM disable bit: its RAM always answers.
    explicit Mmc1Board(Cartridge c, bool mmc1a = false) : BankedBoard(std::move(c)), mmc1a_(mmc1a) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;
    void afterPpuRead(uint16_t address) override;

private:
    void apply();
    uint8_t activeChrBank() const;

    uint8_t shift_ = 0;
    int shiftCount_ = 0;
    uint8_t control_ = 0x0C;
    uint8_t chr0_ = 0;
    uint8_t chr1_ = 0;
    uint8_t prgBank_ = 0;
    bool upperPatternTable_ = false;
    bool mmc1a_;
};

// MMC2 (9) and MMC4 (10): CHR banks that switch when the PPU fetches the tiles $FD or $FE.
class Mmc2Board : public BankedBoard {
public:
    Mmc2Board(Cartridge c, bool mmc4) : BankedBoard(std::move(c)), mmc4_(mmc4) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;
    void afterPpuRead(uint16_t address) override;

private:
    void apply();

    bool mmc4_;
    uint8_t prgReg_ = 0;
    uint8_t chrReg_[4] = {};  // $0000 FD, $0000 FE, $1000 FD, $1000 FE
    bool latchFe_[2] = {true, true};
};

// MMC3 (4) and its wirings TxSROM (118: CHR bit 7 drives mirroring), TQROM (119: CHR bit 6
// picks 8 KB of CHR RAM instead of the CHR ROM) and PAL-ZZ (37: an outer bank latch where the work RAM
// would be, written only while the MMC3 enables the RAM for writes, cleared at power-on; bit 2 is
// PRG and CHR A17 and gates the MMC3's PRG A16, and 3 in bits 0-1 forces PRG A16 high).
class Mmc3Board : public BankedBoard {
public:
    enum class Wiring { Standard, Txsrom, Tqrom, PalZz };
    Mmc3Board(Cartridge c, Wiring wiring);

    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void apply();
    int chrBankAt(int slot) const;

    int outerPrg(int bank) const;

    Wiring wiring_;
    BankSelectRegisters regs_;
    std::vector<uint8_t> chrRam_;
    uint8_t outer_ = 0;
};

// MMC5 (5): PRG in modes 0-3 through $5114-$5117, work RAM banks through $5113 and the ROM/RAM
// bit of $5114-$5116, CHR in modes 0-3 through $5120-$512B with $5130 as the upper bits.
class Mmc5Board : public BankedBoard {
public:
    explicit Mmc5Board(Cartridge c) : BankedBoard(std::move(c)) {}

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    struct Window {
        bool ram;
        size_t offset;
    };
    Window prgWindow(uint16_t address) const;
    void applyChr();
    bool ramWritesAllowed() const { return (protect1_ & 3) == 2 && (protect2_ & 3) == 1; }

    uint8_t prgMode_ = 3;
    uint8_t chrMode_ = 0;
    uint8_t protect1_ = 0;
    uint8_t protect2_ = 0;
    uint8_t ramBank6000_ = 0;
    uint8_t prgReg_[5] = {};  // $5113..$5117
    uint16_t chrReg_[12] = {};
    bool lastWrittenB_ = false;
    uint8_t chrUpper_ = 0;
};

} // namespace devsim
