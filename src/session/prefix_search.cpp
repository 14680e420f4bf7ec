#include "session/prefix_search.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "cartdb/crc32.h"

bool endRepeatsStart(const uint8_t* bytes, int32_t count)
{
    if (count < kSmallestRepeat || (count & (count - 1)) != 0)
        return false;
    const auto half = static_cast<size_t>(count / 2);
    return std::memcmp(bytes, bytes + half, half) == 0;
}

PrefixSearch::PrefixSearch(std::map<int32_t, std::set<uint32_t>> sizes, bool stopAtRepeat)
    : sizes_(std::move(sizes)), stopAtRepeat_(stopAtRepeat)
{
}

bool PrefixSearch::enough(const uint8_t* bytes, int32_t count)
{
    for (auto it = sizes_.upper_bound(crcCount_); it != sizes_.end() && it->first <= count; ++it) {
        crc_ = crc32(bytes + crcCount_, static_cast<size_t>(it->first - crcCount_), crc_);
        crcCount_ = it->first;
        if (it->second.count(crc_) != 0)
            return true;
    }
    return stopAtRepeat_ && count < largest() && endRepeatsStart(bytes, count);
}

std::vector<PrefixSearch::Match> PrefixSearch::matches(const uint8_t* bytes, int32_t count) const
{
    std::vector<Match> found;
    // What was read, then its first half again and again when the dump stopped at a repeat.
    const int32_t period = stopAtRepeat_ && endRepeatsStart(bytes, count) ? count / 2 : count;
    uint32_t crc = 0;
    int32_t done = 0;
    for (const auto& [size, crcs] : sizes_) {
        if (size > count && period == count)
            break;
        while (done < size) {
            const int32_t at = done % period;
            const int32_t piece = std::min(period - at, size - done);
            crc = crc32(bytes + at, static_cast<size_t>(piece), crc);
            done += piece;
        }
        if (crcs.count(crc) != 0)
            found.push_back({size, crc});
    }
    return found;
}
