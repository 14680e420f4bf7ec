#include "devsim/boards_nintendo.h"

namespace devsim {

// --- MMC1 ----------------------------------------------------------------------------------------

void Mmc1Board::reset()
{
    shift_ = 0;
    shiftCount_ = 0;
    control_ = 0x0C;  // PRG mode 3: the last bank is fixed at $C000
    chr0_ = chr1_ = prgBank_ = 0;
    upperPatternTable_ = false;
    apply();
}

void Mmc1Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address < 0x8000)
        return;
    if (value & 0x80) {
        shift_ = 0;
        shiftCount_ = 0;
        control_ |= 0x0C;
        apply();
        return;
    }
    shift_ |= static_cast<uint8_t>((value & 1) << shiftCount_);
    if (++shiftCount_ < 5)
        return;
    switch ((address >> 13) & 3) {
    case 0: control_ = shift_; break;
    case 1: chr0_ = shift_; break;
    case 2: chr1_ = shift_; break;
    case 3: prgBank_ = shift_; break;
    }
    shift_ = 0;
    shiftCount_ = 0;
    apply();
}

uint8_t Mmc1Board::activeChrBank() const
{
    return (control_ & 0x10) && upperPatternTable_ ? chr1_ : chr0_;
}

void Mmc1Board::afterPpuRead(uint16_t address)
{
    const bool upper = (address & 0x1000) != 0;
    if (upper != upperPatternTable_) {
        upperPatternTable_ = upper;
        if (control_ & 0x10)
            apply();
    }
}

void Mmc1Board::apply()
{
    const uint8_t chrBank = activeChrBank();
    const int outer = prgSize() > 0x40000 && (chrBank & 0x10) ? 16 : 0;
    const int bank = prgBank_ & 0x0F;
    switch ((control_ >> 2) & 3) {
    case 0:
    case 1:
        mapPrg16(0, outer | (bank & 0x0E));
        mapPrg16(1, outer | (bank & 0x0E) | 1);
        break;
    case 2:
        mapPrg16(0, outer);
        mapPrg16(1, outer | bank);
        break;
    case 3:
        mapPrg16(0, outer | bank);
        mapPrg16(1, outer | 0x0F);
        break;
    }
    if (control_ & 0x10) {
        mapChr4(0, chr0_);
        mapChr4(1, chr1_);
    } else {
        mapChr8(chr0_ >> 1);
    }
    bool enabled = mmc1a_ || (prgBank_ & 0x10) == 0;
    if (chr_.isRam() && prgSize() <= 0x40000 && ram_.size() <= 0x2000 && (chrBank & 0x10))
        enabled = false;  // SNROM: CHR A16 drives the RAM's chip enable
    ramReadable_ = ramWritable_ = enabled;
    const size_t ramSize = ram_.size();
    ramBank_ = ramSize == 0x8000 ? (chrBank >> 2) & 3 : ramSize == 0x4000 ? (chrBank >> 3) & 1 : 0;
}

// --- MMC2 / MMC4 ---------------------------------------------------------------------------------

void Mmc2Board::reset()
{
    prgReg_ = 0;
    for (uint8_t& bank : chrReg_)
        bank = 0;
    latchFe_[0] = latchFe_[1] = true;
    apply();
}

void Mmc2Board::writeRegister(uint16_t address, uint8_t value)
{
    switch (address & 0xF000) {
    case 0xA000: prgReg_ = value & 0x0F; break;
    case 0xB000: chrReg_[0] = value & 0x1F; break;
    case 0xC000: chrReg_[1] = value & 0x1F; break;
    case 0xD000: chrReg_[2] = value & 0x1F; break;
    case 0xE000: chrReg_[3] = value & 0x1F; break;
    default: return;
    }
    apply();
}

void Mmc2Board::afterPpuRead(uint16_t address)
{
    // The latch flips after the fetch of the tile's last row: MMC2's first latch only on the exact
    // addresses $0FD8 and $0FE8, MMC4's and both second latches on the whole 8-byte rows.
    const uint16_t row = address & 0x1FF8;
    const int latch = (address >> 12) & 1;
    const bool exact = latch == 1 || mmc4_ || (address & 7) == 0;
    if (!exact)
        return;
    if (row == (latch ? 0x1FD8 : 0x0FD8))
        latchFe_[latch] = false;
    else if (row == (latch ? 0x1FE8 : 0x0FE8))
        latchFe_[latch] = true;
    else
        return;
    apply();
}

void Mmc2Board::apply()
{
    if (mmc4_) {
        mapPrg16(0, prgReg_);
        mapPrg16(1, -1);
    } else {
        mapPrg8(0, prgReg_);
        mapPrg8(1, -3);
        mapPrg8(2, -2);
        mapPrg8(3, -1);
    }
    mapChr4(0, latchFe_[0] ? chrReg_[1] : chrReg_[0]);
    mapChr4(1, latchFe_[1] ? chrReg_[3] : chrReg_[2]);
}

// --- MMC3 ----------------------------------------------------------------------------------------

Mmc3Board::Mmc3Board(Cartridge c, Wiring wiring) : BankedBoard(std::move(c)), wiring_(wiring)
{
    if (wiring_ == Wiring::Tqrom)
        chrRam_.assign(0x2000, 0);
}

void Mmc3Board::reset()
{
    regs_.powerOn();
    ramReadable_ = ramWritable_ = false;  // the script enables the RAM through $A001
    outer_ = 0;
    apply();
}

void Mmc3Board::writeRegister(uint16_t address, uint8_t value)
{
    if (regs_.write(address, value)) {
        apply();
    } else if (wiring_ == Wiring::PalZz && address >= 0x6000 && address < 0x8000) {
        if (ramWritable_) {
            outer_ = value & 7;
            apply();
        }
    } else if ((address & 0xE001) == 0xA001) {
        ramReadable_ = (value & 0x80) != 0;
        ramWritable_ = (value & 0xC0) == 0x80;
    }
    // $A000 mirroring and the scanline counter at $C000-$FFFF do not touch the memories.
}

int Mmc3Board::chrBankAt(int slot) const
{
    const int half = (regs_.select() & 0x80) ? slot ^ 4 : slot;
    if (half < 4)
        return (regs_.bank(half >> 1) & 0xFE) | (half & 1);
    return regs_.bank(half - 2);
}

void Mmc3Board::apply()
{
    const int r6 = regs_.bank(6) & 0x3F;
    const int r7 = regs_.bank(7) & 0x3F;
    const bool swapped = regs_.select() & 0x40;
    mapPrg8(0, outerPrg(swapped ? -2 : r6));
    mapPrg8(1, outerPrg(r7));
    mapPrg8(2, outerPrg(swapped ? r6 : -2));
    mapPrg8(3, outerPrg(-1));
    for (int slot = 0; slot < 8; ++slot) {
        if (wiring_ == Wiring::PalZz)
            mapChr1(slot, ((outer_ & 4) << 5) | (chrBankAt(slot) & 0x7F));
        else
            mapChr1(slot, chrBankAt(slot) & (wiring_ == Wiring::Tqrom ? 0x3F : 0xFF));
    }
}

int Mmc3Board::outerPrg(int bank) const
{
    if (wiring_ != Wiring::PalZz)
        return bank;
    const bool a17 = outer_ & 4;
    const bool a16 = (outer_ & 3) == 3 || (a17 && (bank & 8));
    return (bank & 7) | (a16 ? 8 : 0) | (a17 ? 16 : 0);
}

uint8_t Mmc3Board::ppuRead(uint16_t address)
{
    if (wiring_ == Wiring::Tqrom && address < 0x2000 && (chrBankAt(address >> 10) & 0x40))
        return chrRam_[((chrBankAt(address >> 10) & 7) << 10) | (address & 0x3FF)];
    return BankedBoard::ppuRead(address);
}

void Mmc3Board::ppuWrite(uint16_t address, uint8_t value)
{
    if (wiring_ == Wiring::Tqrom && address < 0x2000 && (chrBankAt(address >> 10) & 0x40))
        chrRam_[((chrBankAt(address >> 10) & 7) << 10) | (address & 0x3FF)] = value;
    else
        BankedBoard::ppuWrite(address, value);
}

// --- MMC5 ----------------------------------------------------------------------------------------

void Mmc5Board::reset()
{
    prgMode_ = 3;
    chrMode_ = 0;
    protect1_ = protect2_ = 0;
    ramBank6000_ = 0;
    // $5117 powers on as $FF, the last bank; the documentation leaves $5114-$5116 open, and a board
    // that starts with RAM in its program windows could not run, so they start as ROM too.
    for (uint8_t& reg : prgReg_)
        reg = 0xFF;
    prgReg_[0] = 0;
    for (uint16_t& reg : chrReg_)
        reg = 0;
    lastWrittenB_ = false;
    chrUpper_ = 0;
    applyChr();
}

namespace {

// The 16 KB work RAM board spreads its two chips over bank bit 2; the others count linearly.
size_t mmc5RamOffset(size_t ramSize, uint8_t bank)
{
    switch (ramSize) {
    case 0x4000: return ((bank >> 2) & 1u) * 0x2000;
    case 0x2000: return 0;
    default: return (bank & 7u) * 0x2000 % (ramSize ? ramSize : 1);
    }
}

} // namespace

Mmc5Board::Window Mmc5Board::prgWindow(uint16_t address) const
{
    // Which register serves the address, and how many 8 KB banks its window spans.
    int reg = 4;
    int span = 1;
    switch (prgMode_) {
    case 0: reg = 4; span = 4; break;
    case 1: reg = address < 0xC000 ? 2 : 4; span = 2; break;
    case 2:
        if (address < 0xC000) { reg = 2; span = 2; }
        else { reg = address < 0xE000 ? 3 : 4; span = 1; }
        break;
    default: reg = 1 + ((address - 0x8000) >> 13); span = 1; break;
    }
    const uint8_t value = prgReg_[reg];
    const bool ram = reg != 4 && !(value & 0x80);
    const int first = (value & 0x7F) & ~(span - 1);
    const int within = ((address - 0x8000) >> 13) & (span - 1);
    const int bank = first + within;
    if (ram)
        return {true, mmc5RamOffset(ram_.size(), static_cast<uint8_t>(bank)) + (address & 0x1FFFu)};
    const size_t banks = prgSize() / 0x2000 ? prgSize() / 0x2000 : 1;
    return {false, (static_cast<size_t>(bank) % banks) * 0x2000 + (address & 0x1FFFu)};
}

uint8_t Mmc5Board::cpuRead(uint16_t address)
{
    if (address >= 0x8000) {
        const Window w = prgWindow(address);
        if (w.ram)
            return ram_.present() ? ram_.read(w.offset) : 0xFF;
        return prg_.empty() ? 0xFF : prg_[w.offset % prg_.size()];
    }
    if (address >= 0x6000)
        return ram_.present() ? ram_.read(mmc5RamOffset(ram_.size(), ramBank6000_) + (address & 0x1FFFu)) : 0xFF;
    return 0xFF;
}

void Mmc5Board::cpuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0x8000) {
        const Window w = prgWindow(address);
        if (w.ram && ram_.present() && ramWritesAllowed())
            ram_.write(w.offset, value);
        return;
    }
    if (address >= 0x6000) {
        if (ram_.present() && ramWritesAllowed())
            ram_.write(mmc5RamOffset(ram_.size(), ramBank6000_) + (address & 0x1FFFu), value);
        return;
    }
    writeRegister(address, value);
}

void Mmc5Board::writeRegister(uint16_t address, uint8_t value)
{
    if (address == 0x5100) {
        prgMode_ = value & 3;
    } else if (address == 0x5101) {
        chrMode_ = value & 3;
        applyChr();
    } else if (address == 0x5102) {
        protect1_ = value;
    } else if (address == 0x5103) {
        protect2_ = value;
    } else if (address == 0x5113) {
        ramBank6000_ = value & 7;
    } else if (address >= 0x5114 && address <= 0x5117) {
        prgReg_[address - 0x5113] = value;
    } else if (address >= 0x5120 && address <= 0x512B) {
        chrReg_[address - 0x5120] = static_cast<uint16_t>(value | (chrUpper_ << 8));
        lastWrittenB_ = address >= 0x5128;
        applyChr();
    } else if (address == 0x5130) {
        chrUpper_ = value & 3;
    }
}

void Mmc5Board::applyChr()
{
    // With rendering off the PPU sees the register set written last.
    auto reg = [&](int a, int b) { return static_cast<int>(lastWrittenB_ ? chrReg_[b] : chrReg_[a]); };
    switch (chrMode_) {
    case 0:
        mapChr8(reg(7, 11));
        break;
    case 1:
        mapChr4(0, reg(3, 11));
        mapChr4(1, reg(7, 11));
        break;
    case 2:
        mapChr2(0, reg(1, 9));
        mapChr2(1, reg(3, 11));
        mapChr2(2, reg(5, 9));
        mapChr2(3, reg(7, 11));
        break;
    default:
        for (int slot = 0; slot < 8; ++slot)
            mapChr1(slot, reg(slot, 8 + (slot & 3)));
        break;
    }
}

} // namespace devsim
