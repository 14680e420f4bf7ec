#include "device/blowfish.h"

#include <cstring>

namespace {
#include "device/blowfish_tables.inc"
} // namespace

Blowfish::Blowfish()
{
    std::memset(p_, 0, sizeof p_);
    std::memset(s_, 0, sizeof s_);
}

uint32_t Blowfish::round(uint32_t x) const
{
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xFF]) ^ s_[2][(x >> 8) & 0xFF]) + s_[3][x & 0xFF];
}

void Blowfish::encrypt(uint32_t& left, uint32_t& right) const
{
    uint32_t l = left;
    uint32_t r = right;
    for (int i = 0; i < 16; i += 2) {
        l ^= p_[i];
        r ^= round(l);
        r ^= p_[i + 1];
        l ^= round(r);
    }
    left = r ^ p_[17];
    right = l ^ p_[16];
}

void Blowfish::decrypt(uint32_t& left, uint32_t& right) const
{
    uint32_t l = left;
    uint32_t r = right;
    for (int i = 17; i > 1; i -= 2) {
        l ^= p_[i];
        r ^= round(l);
        r ^= p_[i - 1];
        l ^= round(r);
    }
    left = r ^ p_[0];
    right = l ^ p_[1];
}

void Blowfish::setKey(const uint8_t* key, size_t length)
{
    std::memcpy(p_, kInitialP, sizeof p_);
    std::memcpy(s_, kInitialS, sizeof s_);
    size_t at = 0;
    for (uint32_t& entry : p_) {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            word = (word << 8) | (length ? key[at] : 0);
            at = length ? (at + 1) % length : 0;
        }
        entry ^= word;
    }
    uint32_t l = 0;
    uint32_t r = 0;
    for (int i = 0; i < 18; i += 2) {
        encrypt(l, r);
        p_[i] = l;
        p_[i + 1] = r;
    }
    for (auto& box : s_) {
        for (int i = 0; i < 256; i += 2) {
            encrypt(l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
}
