// The Blowfish block cipher: 16 rounds, the standard key schedule, 64-bit blocks as two words.
#pragma once

#include <cstddef>
#include <cstdint>

class Blowfish {
public:
    Blowfish();  // unkeyed: every word zero
    void setKey(const uint8_t* key, size_t length);
    void encrypt(uint32_t& left, uint32_t& right) const;
    void decrypt(uint32_t& left, uint32_t& right) const;

private:
    uint32_t round(uint32_t x) const;

    uint32_t p_[18];
    uint32_t s_[4][256];
};
