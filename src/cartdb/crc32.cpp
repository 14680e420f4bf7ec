#include "cartdb/crc32.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CARTOVEX_CRC32_CLMUL 1
#endif

namespace {

// Slicing by eight: table[k][b] is the CRC of byte b followed by k zero bytes.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables makeTables()
{
    Tables t{};
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t c = b;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[0][b] = c;
    }
    for (uint32_t b = 0; b < 256; ++b)
        for (size_t k = 1; k < 8; ++k)
            t[k][b] = (t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF];
    return t;
}

constexpr Tables kTables = makeTables();

// The raw register update (no inversions) over a buffer, eight bytes at a time.
uint32_t updateTables(uint32_t c, const uint8_t* data, size_t length)
{
    while (length >= 8) {
        uint32_t lo;
        uint32_t hi;
        std::memcpy(&lo, data, 4);
        std::memcpy(&hi, data + 4, 4);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        lo = __builtin_bswap32(lo);
        hi = __builtin_bswap32(hi);
#endif
        lo ^= c;
        c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF]
            ^ kTables[4][lo >> 24] ^ kTables[3][hi & 0xFF] ^ kTables[2][(hi >> 8) & 0xFF]
            ^ kTables[1][(hi >> 16) & 0xFF] ^ kTables[0][hi >> 24];
        data += 8;
        length -= 8;
    }
    while (length--)
        c = (c >> 8) ^ kTables[0][(c ^ *data++) & 0xFF];
    return c;
}

#ifdef CARTOVEX_CRC32_CLMUL
// Folding with carry-less multiplication: four 128-bit lanes are each carried 512 bits forward
// (multiplied by x^(512+32) and x^(512-32) mod P, bit-reflected), then folded into one lane by
// 128 bits. The lane that is left has the same remainder as everything it absorbed, so the table
// code finishes it together with the tail.
#define CARTOVEX_CLMUL_TARGET __attribute__((target("pclmul,sse2")))

CARTOVEX_CLMUL_TARGET inline __m128i load(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

CARTOVEX_CLMUL_TARGET inline __m128i fold(__m128i lane, __m128i k, __m128i next)
{
    const __m128i low = _mm_clmulepi64_si128(lane, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

CARTOVEX_CLMUL_TARGET uint32_t updateFolded(uint32_t c, const uint8_t* data, size_t length)
{
    const __m128i by512 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i by128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);

    __m128i l0 = _mm_xor_si128(load(data), _mm_cvtsi32_si128(static_cast<int>(c)));
    __m128i l1 = load(data + 16);
    __m128i l2 = load(data + 32);
    __m128i l3 = load(data + 48);
    data += 64;
    length -= 64;
    while (length >= 64) {
        l0 = fold(l0, by512, load(data));
        l1 = fold(l1, by512, load(data + 16));
        l2 = fold(l2, by512, load(data + 32));
        l3 = fold(l3, by512, load(data + 48));
        data += 64;
        length -= 64;
    }
    __m128i lane = fold(l0, by128, l1);
    lane = fold(lane, by128, l2);
    lane = fold(lane, by128, l3);
    while (length >= 16) {
        lane = fold(lane, by128, load(data));
        data += 16;
        length -= 16;
    }
    alignas(16) uint8_t rest[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(rest), lane);
    return updateTables(updateTables(0, rest, sizeof rest), data, length);
}

bool hasClmul()
{
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return has;
}
#endif

} // namespace

uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc)
{
    if (!data)
        return crc;
#ifdef CARTOVEX_CRC32_CLMUL
    if (length >= 64 && hasClmul())
        return ~updateFolded(~crc, data, length);
#endif
    return ~updateTables(~crc, data, length);
}

namespace {

// Appending zero bytes is linear over GF(2): a 32x32 matrix, one column per bit of the register.
using Matrix = std::array<uint32_t, 32>;

uint32_t times(const Matrix& m, uint32_t v)
{
    uint32_t sum = 0;
    for (int bit = 0; v; ++bit, v >>= 1)
        if (v & 1)
            sum ^= m[static_cast<size_t>(bit)];
    return sum;
}

Matrix product(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (size_t bit = 0; bit < 32; ++bit)
        m[bit] = times(a, b[bit]);
    return m;
}

} // namespace

uint32_t crc32Combine(uint32_t crcA, uint32_t crcB, uint64_t lengthB)
{
    // One zero bit shifts the register right, folding in the polynomial when bit 0 was set.
    Matrix step{};
    step[0] = 0xEDB88320u;
    for (size_t bit = 1; bit < 32; ++bit)
        step[bit] = 1u << (bit - 1);
    // Squared three times: one zero byte. Then square per bit of the length.
    Matrix power = product(step, step);
    power = product(power, power);
    power = product(power, power);
    uint32_t crc = crcA;
    for (uint64_t n = lengthB; n; n >>= 1) {
        if (n & 1)
            crc = times(power, crc);
        power = product(power, power);
    }
    return crc ^ crcB;
}
