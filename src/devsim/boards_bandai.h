// Bandai's boards: the FCG and LZ93D50 chips, the discrete 74x161 latch boards, Oeka Kids and
// Karaoke Studio.
#pragma once

#include "devsim/discrete_latch_board.h"

namespace devsim {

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

// The 74x161 latch board of 70: PRG bits 4-7, CHR bits 0-3.
class Bandai74161Board : public DiscreteLatchBoard {
public:
    explicit Bandai74161Board(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override { mapSwitchedLowHalf(value >> 4, value & 0x0F); }
};

// The 74x161 latch board of 152, with one-screen mirroring: PRG bits 4-6, CHR bits 0-3, bit 7 the
// mirroring.
class Bandai74161OneScreenBoard : public DiscreteLatchBoard {
public:
    explicit Bandai74161OneScreenBoard(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

protected:
    void latch(uint8_t value) override { mapSwitchedLowHalf((value >> 4) & 7, value & 0x0F); }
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
class KaraokeStudioBoard : public DiscreteLatchBoard {
public:
    explicit KaraokeStudioBoard(Cartridge c) : DiscreteLatchBoard(std::move(c)) {}

    uint8_t cpuRead(uint16_t address) override
    {
        if (address >= 0x8000 && address < 0xC000 && !internal_ && prgSize() <= kOwnRom)
            return 0xFF;
        return BankedBoard::cpuRead(address);
    }

protected:
    void reset() override
    {
        DiscreteLatchBoard::reset();
        mapChr8(0);
    }
    void latch(uint8_t value) override
    {
        internal_ = (value & 0x10) != 0;
        const int own = static_cast<int>(kOwnRom / 0x4000);
        mapPrg16(0, internal_ ? (value & 0x0F) % own : own + (value & 0x0F));
        mapPrg16(1, own - 1);
    }

private:
    static constexpr size_t kOwnRom = 0x20000;
    bool internal_ = false;
};

} // namespace devsim
