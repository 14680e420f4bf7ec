#include "devsim/boards_misc.h"

namespace devsim {

// --- 74x161 latch boards ----------------------------------------------------------------------

void LatchBoard::latch(uint8_t value)
{
    int prg = 0;
    int chr = 0;
    switch (kind_) {
    case Kind::Mapper70: prg = value >> 4; chr = value & 0x0F; break;
    case Kind::Mapper152: prg = (value >> 4) & 7; chr = value & 0x0F; break;
    case Kind::Mapper78: prg = value & 7; chr = value >> 4; break;
    case Kind::Mapper89: prg = (value >> 4) & 7; chr = (value & 7) | ((value & 0x80) >> 4); break;
    case Kind::Mapper93: prg = (value >> 4) & 7; chrEnabled_ = value & 1; break;
    case Kind::Mapper94: prg = (value >> 2) & 7; break;
    }
    mapPrg16(0, prg);
    mapPrg16(1, -1);
    mapChr8(chr);
}

uint8_t LatchBoard::ppuRead(uint16_t address)
{
    return chrEnabled_ ? BankedBoard::ppuRead(address) : 0xFF;
}

void LatchBoard::ppuWrite(uint16_t address, uint8_t value)
{
    if (chrEnabled_)
        BankedBoard::ppuWrite(address, value);
}

// --- Sunsoft FME-7 ----------------------------------------------------------------------------

void SunsoftFme7Board::reset()
{
    command_ = 0;
    window6000_ = 0;
    for (int slot = 0; slot < 3; ++slot)
        mapPrg8(slot, 0);
    mapPrg8(3, -1);
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, 0);
}

uint8_t SunsoftFme7Board::cpuRead(uint16_t address)
{
    if (address >= 0x6000 && address < 0x8000) {
        if (!(window6000_ & 0x40)) {
            if (prg_.empty())
                return 0xFF;
            const size_t banks = prg_.size() / 0x2000 ? prg_.size() / 0x2000 : 1;
            return prg_[((window6000_ & 0x3Fu) % banks) * 0x2000 + (address & 0x1FFFu)];
        }
        return (window6000_ & 0x80) && ram_.present() ? ram_.read(address & 0x1FFFu) : 0xFF;
    }
    return BankedBoard::cpuRead(address);
}

void SunsoftFme7Board::cpuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0x6000 && address < 0x8000) {
        if ((window6000_ & 0xC0) == 0xC0 && ram_.present())
            ram_.write(address & 0x1FFFu, value);
        return;
    }
    BankedBoard::cpuWrite(address, value);
}

void SunsoftFme7Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address >= 0x8000 && address < 0xA000) {
        command_ = value & 0x0F;
    } else if (address >= 0xA000 && address < 0xC000) {
        if (command_ < 8)
            mapChr1(command_, value);
        else if (command_ == 8)
            window6000_ = value;
        else if (command_ < 0x0C)
            mapPrg8(command_ - 9, value & 0x3F);
    }
}

// --- Bandai FCG / LZ93D50 ---------------------------------------------------------------------

void BandaiFcgBoard::reset()
{
    prgReg_ = 0;
    outer_ = 0;
    ramReadable_ = ramWritable_ = kind_ != Kind::Lz93d50WithRam;
    for (int slot = 0; slot < 8; ++slot)
        mapChr1(slot, 0);
    applyPrg();
}

void BandaiFcgBoard::applyPrg()
{
    const int outer = kind_ == Kind::Lz93d50WithRam ? (outer_ & 1) * 16 : 0;
    mapPrg16(0, outer | (prgReg_ & 0x0F));
    mapPrg16(1, outer | 0x0F);
}

void BandaiFcgBoard::writeRegister(uint16_t address, uint8_t value)
{
    const bool decoded = kind_ == Kind::Fcg ? address >= 0x6000 && address < 0x8000 : address >= 0x8000;
    if (!decoded)
        return;
    const int reg = address & 0x0F;
    if (reg < 8) {
        if (kind_ == Kind::Lz93d50WithRam) {
            outer_ = value & 1;  // CHR is RAM here: the register lines drive PRG A18 instead
            applyPrg();
        } else {
            mapChr1(reg, value);
        }
    } else if (reg == 8) {
        prgReg_ = value;
        applyPrg();
    } else if (reg == 0x0D && kind_ == Kind::Lz93d50WithRam) {
        ramReadable_ = ramWritable_ = (value & 0x20) != 0;
    }
}

namespace {

Cartridge withChrRam(Cartridge c, size_t size)
{
    c.chr.clear();
    c.chrRamSize = size;
    return c;
}

} // namespace

OekaKidsBoard::OekaKidsBoard(Cartridge c) : BankedBoard(withChrRam(std::move(c), 0x8000)) {}

void OekaKidsBoard::reset()
{
    outer_ = 0;
    inner_ = 0;
    inNametables_ = false;
    mapPrg32(0);
    applyChr();
}

void OekaKidsBoard::writeRegister(uint16_t address, uint8_t value)
{
    if (address < 0x8000)
        return;
    value = withBusConflict(address, value);
    mapPrg32(value & 3);
    outer_ = (value >> 2) & 1;
    applyChr();
}

void OekaKidsBoard::applyChr()
{
    mapChr4(0, outer_ * 4 + inner_);
    mapChr4(1, outer_ * 4 + 3);
}

void OekaKidsBoard::watch(uint16_t address)
{
    const bool inside = (address & 0x3000) == 0x2000;
    if (inside && !inNametables_) {
        inner_ = (address >> 8) & 3;
        applyChr();
    }
    inNametables_ = inside;
}

uint8_t OekaKidsBoard::ppuRead(uint16_t address)
{
    watch(address);
    return BankedBoard::ppuRead(address);
}

void OekaKidsBoard::ppuWrite(uint16_t address, uint8_t value)
{
    watch(address);
    BankedBoard::ppuWrite(address, value);
}

} // namespace devsim
