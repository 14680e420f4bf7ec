#include "devsim/banked_board.h"

namespace devsim {

BankedBoard::BankedBoard(Cartridge cartridge)
    : prg_(std::move(cartridge.prg)), chr_(std::move(cartridge.chr), cartridge.chrRamSize),
      ram_(cartridge.workRamSize, cartridge.battery)
{
    // Until power-on sets the registers' banks, the chips show unbanked, as NROM's do.
    mapPrg32(0);
    mapChr8(0);
}

void BankedBoard::powerOn()
{
    ram_.powerOn();
    ramReadable_ = true;
    ramWritable_ = true;
    ramBank_ = 0;
    reset();
}

size_t BankedBoard::wrap(int bank, size_t bankSize, size_t total)
{
    const size_t count = total / bankSize ? total / bankSize : 1;
    const long long n = static_cast<long long>(count);
    const long long wrapped = ((bank % n) + n) % n;
    return static_cast<size_t>(wrapped) * bankSize;
}

void BankedBoard::mapPrg8(int slot, int bank)
{
    prgWindow_[slot & 3] = wrap(bank, 0x2000, prg_.size());
}

void BankedBoard::mapPrg16(int slot, int bank)
{
    const size_t base = wrap(bank, 0x4000, prg_.size());
    // A 16 KB chip repeats in both halves of a 32 KB window.
    prgWindow_[(slot & 1) * 2] = base % (prg_.size() ? prg_.size() : 1);
    prgWindow_[(slot & 1) * 2 + 1] = (base + 0x2000) % (prg_.size() ? prg_.size() : 1);
}

void BankedBoard::mapPrg32(int bank)
{
    const size_t base = wrap(bank, 0x8000, prg_.size());
    for (int i = 0; i < 4; ++i)
        prgWindow_[i] = (base + 0x2000u * static_cast<size_t>(i)) % (prg_.size() ? prg_.size() : 1);
}

void BankedBoard::mapChr1(int slot, int bank)
{
    chrWindow_[slot & 7] = wrap(bank, 0x400, chr_.size());
}

void BankedBoard::mapChr2(int slot, int bank)
{
    const size_t base = wrap(bank, 0x800, chr_.size());
    chrWindow_[(slot & 3) * 2] = base;
    chrWindow_[(slot & 3) * 2 + 1] = base + 0x400;
}

void BankedBoard::mapChr4(int slot, int bank)
{
    const size_t base = wrap(bank, 0x1000, chr_.size());
    for (int i = 0; i < 4; ++i)
        chrWindow_[(slot & 1) * 4 + i] = base + 0x400u * static_cast<size_t>(i);
}

void BankedBoard::mapChr8(int bank)
{
    const size_t base = wrap(bank, 0x2000, chr_.size());
    for (int i = 0; i < 8; ++i)
        chrWindow_[i] = base + 0x400u * static_cast<size_t>(i);
}

size_t BankedBoard::ramOffset(uint16_t address) const
{
    return static_cast<size_t>(ramBank_) * 0x2000 + (address & 0x1FFFu);
}

uint8_t BankedBoard::cpuRead(uint16_t address)
{
    if (address >= 0x8000) {
        if (prg_.empty())
            return 0xFF;
        return prg_[(prgWindow_[(address >> 13) & 3] + (address & 0x1FFFu)) % prg_.size()];
    }
    if (address >= 0x6000 && ram_.present() && ramReadable_)
        return ram_.read(ramOffset(address));
    return readLow(address);
}

void BankedBoard::cpuWrite(uint16_t address, uint8_t value)
{
    if (address >= 0x6000 && address < 0x8000 && ram_.present() && ramWritable_)
        ram_.write(ramOffset(address), value);
    if (address >= 0x4020)
        writeRegister(address, value);
}

uint8_t BankedBoard::ppuRead(uint16_t address)
{
    if (address >= 0x2000)
        return 0xFF;
    const uint8_t value = chr_.read(chrWindow_[address >> 10] + (address & 0x3FFu));
    afterPpuRead(address);
    return value;
}

void BankedBoard::ppuWrite(uint16_t address, uint8_t value)
{
    if (address < 0x2000)
        chr_.write(chrWindow_[address >> 10] + (address & 0x3FFu), value);
}

} // namespace devsim
