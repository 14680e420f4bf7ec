// The mapper numbers whose shipped script the board table (mapper_library_test.cpp) proves on a
// board model. The table and the coverage report both read this list, so they cannot drift apart.
#pragma once

namespace mapperlist {

constexpr int kVerifiedMappers[] = {0, 1, 2, 3, 4};

} // namespace mapperlist
