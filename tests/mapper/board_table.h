// The board table: every board model with the sizes it exists in. The round trips of
// mapper_library_test.cpp run each row through its shipped script, so its mappers are the verified
// ones that the coverage report counts.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

namespace boardtable {

struct Variant {
    int mapper;
    const char* wiring;  // "" for the factory's default
    std::vector<size_t> prgSizes;
    std::vector<size_t> chrSizes;  // 0: CHR RAM
    std::vector<size_t> ramSizes;  // battery work RAM; 0: none
};

const std::vector<Variant>& variants();

// The mappers the table proves.
std::set<int> verifiedMappers();

} // namespace boardtable
