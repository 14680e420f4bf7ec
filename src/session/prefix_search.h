// What a trial's dump is held against: for each size the title table lists for a board, the
// CRC-32s its rows give that many bytes. A script dumps banks in order, so a smaller ROM's image is
// the start of a larger dump, and a ROM smaller than the dump shows up again behind itself.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class PrefixSearch {
public:
    // sizes: bytes -> the CRC-32s of that many bytes that identify something.
    explicit PrefixSearch(std::map<int32_t, std::set<uint32_t>> sizes = {}, bool stopAtRepeat = true);

    int32_t largest() const { return sizes_.empty() ? 0 : sizes_.rbegin()->first; }

    // Asked while the dump runs, with the count bytes read so far (count only grows): true once a
    // listed prefix matches, or once the second half of what was read repeats the first, so that
    // more reading would only repeat it again (a smaller ROM, or a board that ignores the writes).
    bool enough(const uint8_t* bytes, int32_t count);

    struct Match {
        int32_t size;
        uint32_t crc;
    };
    // Every listed prefix that matches, smallest first, once the dump has ended after count bytes.
    // Prefixes longer than count are those of what was read repeated, when its end repeats itself.
    std::vector<Match> matches(const uint8_t* bytes, int32_t count) const;

private:
    std::map<int32_t, std::set<uint32_t>> sizes_;
    bool stopAtRepeat_;
    // enough()'s running CRC over the bytes it has passed.
    int32_t crcCount_ = 0;
    uint32_t crc_ = 0;
};

// The smallest dump at which a repeat counts: two 8 KB banks alike are common in CHR, and an 8 or
// 16 KB window that a wrong board never switches shows up by 32 KB.
constexpr int32_t kSmallestRepeat = 32 * 1024;

// True when count is a power of two at least kSmallestRepeat and the second half of bytes equals
// the first.
bool endRepeatsStart(const uint8_t* bytes, int32_t count);
