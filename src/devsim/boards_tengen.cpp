#include "devsim/boards_tengen.h"

namespace devsim {

void TengenRambo1Board::reset()
{
    static const uint8_t inOrder[16] = {0, 2, 4, 5, 6, 7, 0, 1, 1, 3, 0, 0, 0, 0, 0, 2};
    select_ = 0;
    for (int r = 0; r < 16; ++r)
        bank_[r] = inOrder[r];
    apply();
}

void TengenRambo1Board::writeRegister(uint16_t address, uint8_t value)
{
    if ((address & 0xE001) == 0x8000)
        select_ = value;
    else if ((address & 0xE001) == 0x8001)
        bank_[select_ & 0x0F] = value;
    else
        return;
    apply();
}

void TengenRambo1Board::apply()
{
    const bool swapped = select_ & 0x40;
    mapPrg8(0, swapped ? bank_[15] : bank_[6]);
    mapPrg8(1, bank_[7]);
    mapPrg8(2, swapped ? bank_[6] : bank_[15]);
    mapPrg8(3, -1);

    const bool full = select_ & 0x20;
    const int low[4] = {full ? bank_[0] : bank_[0] & 0xFE, full ? bank_[8] : bank_[0] | 1,
                        full ? bank_[1] : bank_[1] & 0xFE, full ? bank_[9] : bank_[1] | 1};
    const int flip = (select_ & 0x80) ? 4 : 0;
    for (int slot = 0; slot < 4; ++slot) {
        mapChr1(slot ^ flip, low[slot]);
        mapChr1((slot + 4) ^ flip, bank_[2 + slot]);
    }
}

} // namespace devsim
