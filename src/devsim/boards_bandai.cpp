#include "devsim/boards_bandai.h"

namespace devsim {

// --- Bandai FCG / LZ93D50 ------------------------------------------------------------------------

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
