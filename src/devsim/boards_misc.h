// Sunsoft, Bandai, the discrete 74x161 latch boards, and the NINA boards.
#pragma once

#include "devsim/banked_board.h"

namespace devsim {

// One latch at $8000-$FFFF with a 16 KB PRG bank at $8000 (the last bank fixed at $C000) and an
// 8 KB CHR bank, with bus conflicts on every one of these boards:
//   70:  PRG bits 4-7, CHR bits 0-3
//   152: PRG bits 4-6, CHR bits 0-3, bit 7 one-screen mirroring
//   78:  PRG bits 0-2, CHR bits 4-7, bit 3 mirroring (Irem/Jaleco)
//   89:  PRG bits 4-6, CHR bits 0-2 with bit 7 as CHR bit 3 (Sunsoft-2 on the Sunsoft-3 board)
//   93:  PRG bits 4-6, bit 0 enables the CHR RAM (Sunsoft-2 on the Sunsoft-3R board)
//   94:  PRG bits 2-4 (UN1ROM), CHR RAM
class LatchBoard : public BankedBoard {
public:
    enum class Kind { Mapper70, Mapper152, Mapper78, Mapper89, Mapper93, Mapper94 };
    LatchBoard(Cartridge c, Kind kind) : BankedBoard(std::move(c)), kind_(kind) {}

    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override { latch(0); }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000)
            latch(withBusConflict(address, value));
    }

private:
    void latch(uint8_t value);
    Kind kind_;
    bool chrEnabled_ = true;
};

// Sunsoft-1 (184): a latch at $6000-$7FFF with a 4 KB CHR bank for each pattern table.
class Sunsoft1Board : public BankedBoard {
public:
    explicit Sunsoft1Board(Cartridge c) : BankedBoard(std::move(c)) {}

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr4(0, 0);
        mapChr4(1, 0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x6000 && address < 0x8000) {
            mapChr4(0, value & 0x07);
            mapChr4(1, (value >> 4) & 0x07);
        }
    }
};

// Sunsoft FME-7 (69): a command register at $8000 and its parameter at $A000. Commands 0-7 are 1 KB
// CHR banks, 8 is the $6000 window (bit 6 RAM instead of ROM, bit 7 RAM enable), 9-B the 8 KB PRG
// banks at $8000-$C000.
class SunsoftFme7Board : public BankedBoard {
public:
    explicit SunsoftFme7Board(Cartridge c) : BankedBoard(std::move(c)) {}

    uint8_t cpuRead(uint16_t address) override;
    void cpuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    uint8_t command_ = 0;
    uint8_t window6000_ = 0;
};

// Bandai FCG and LZ93D50 (16, 153, 159): registers $x000-$x00F, at $6000 on the FCG chips and at
// $8000 on the LZ93D50. 0-7 are 1 KB CHR banks (on 153 their bit 0 is PRG A18), 8 the 16 KB PRG bank
// at $8000; on 153, bit 5 of $x00D opens the work RAM. The EEPROM of 16 and 159 boards is reached
// only through $x00D and $6000 bit 4, which the save-RAM path does not speak.
class BandaiFcgBoard : public BankedBoard {
public:
    enum class Kind { Fcg, Lz93d50, Lz93d50WithRam };
    BandaiFcgBoard(Cartridge c, Kind kind) : BankedBoard(std::move(c)), kind_(kind) {}

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void applyPrg();
    Kind kind_;
    uint8_t prgReg_ = 0;
    uint8_t outer_ = 0;
};

// NINA-03/06 (79), the functionally identical Sachen 3015 (146), and the NINA multicart (113): one
// register at $4100-$5FFF wherever A8 is set.
//   79, 146: bit 3 the 32 KB PRG bank, bits 0-2 the 8 KB CHR bank.
//   113: bits 3-5 the 32 KB PRG bank, bits 0-2 the CHR bank with bit 6 as its bit 3, bit 7 mirroring.
class NinaLatchBoard : public BankedBoard {
public:
    NinaLatchBoard(Cartridge c, bool multicart) : BankedBoard(std::move(c)), multicart_(multicart) {}

protected:
    void reset() override { latch(0); }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x4100 && address < 0x6000 && (address & 0x0100))
            latch(value);
    }

private:
    void latch(uint8_t value)
    {
        if (multicart_) {
            mapPrg32((value >> 3) & 7);
            mapChr8((value & 7) | ((value >> 3) & 8));
        } else {
            mapPrg32((value >> 3) & 1);
            mapChr8(value & 7);
        }
    }
    bool multicart_;
};

// The two boards of mapper 34. BNROM: a latch at $8000-$FFFF selects the 32 KB PRG bank, with bus
// conflicts; CHR RAM.
// NINA-001: $7FFD bit 0 the 32 KB PRG bank, $7FFE/$7FFF the 4 KB CHR banks at $0000/$1000; its
// 8 KB of work RAM at $6000 also takes the writes to the registers.
class Mapper34Board : public BankedBoard {
public:
    Mapper34Board(Cartridge c, bool nina) : BankedBoard(std::move(c)), nina_(nina) {}

protected:
    void reset() override
    {
        mapPrg32(0);
        mapChr4(0, 0);
        mapChr4(1, 0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (!nina_ && address >= 0x8000)
            mapPrg32(withBusConflict(address, value));
        if (nina_ && address == 0x7FFD)
            mapPrg32(value & 1);
        if (nina_ && (address == 0x7FFE || address == 0x7FFF))
            mapChr4(address & 1 ? 1 : 0, value & 0x0F);
    }

private:
    bool nina_;
};

// Oeka Kids (96): a latch at $8000-$FFFF (with bus conflicts), bits 0-1 the 32 KB PRG bank, bit 2 the 16 KB half of the
// 32 KB CHR RAM. Within that half PPU $1000-$1FFF holds 4 KB bank 3, and $0000-$0FFF the bank that
// PPU A8-A9 carried when the PPU address last entered $2000-$2FFF from elsewhere (a nametable fetch).
class OekaKidsBoard : public BankedBoard {
public:
    explicit OekaKidsBoard(Cartridge c);

    uint8_t ppuRead(uint16_t address) override;
    void ppuWrite(uint16_t address, uint8_t value) override;

protected:
    void reset() override;
    void writeRegister(uint16_t address, uint8_t value) override;

private:
    void watch(uint16_t address);
    void applyChr();
    int outer_ = 0;
    int inner_ = 0;
    bool inNametables_ = false;
};

// Karaoke Studio (188): a latch at $8000-$FFFF (with bus conflicts), bits 0-3 the 16 KB bank at $8000, bit 4 whether it
// comes from the cartridge's own 128 KB ROM (1) or the expansion slot's ROM (0), bit 5 mirroring; $C000
// holds the own ROM's last bank. The image is the own ROM followed by the expansion ROM, if any; with
// none, the slot reads open bus. The microphone reads at $6000-$7FFF are not modelled.
class KaraokeStudioBoard : public BankedBoard {
public:
    explicit KaraokeStudioBoard(Cartridge c) : BankedBoard(std::move(c)) {}

    uint8_t cpuRead(uint16_t address) override
    {
        if (address >= 0x8000 && address < 0xC000 && !internal_ && prgSize() <= kOwnRom)
            return 0xFF;
        return BankedBoard::cpuRead(address);
    }

protected:
    void reset() override
    {
        latch(0);
        mapChr8(0);
    }
    void writeRegister(uint16_t address, uint8_t value) override
    {
        if (address >= 0x8000)
            latch(withBusConflict(address, value));
    }

private:
    static constexpr size_t kOwnRom = 0x20000;
    void latch(uint8_t value)
    {
        internal_ = (value & 0x10) != 0;
        const int own = static_cast<int>(kOwnRom / 0x4000);
        mapPrg16(0, internal_ ? (value & 0x0F) % own : own + (value & 0x0F));
        mapPrg16(1, own - 1);
    }
    bool internal_ = false;
};

} // namespace devsim
