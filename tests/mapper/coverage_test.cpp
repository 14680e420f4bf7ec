// The coverage report (tools/mapper_coverage.py) counts the mappers that the board table proves;
// each of them must ship its script, or the report and the program disagree.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "board_table.h"

namespace {

bool scriptShipped(int mapper)
{
    return std::ifstream(std::string(CARTOVEX_MAPPER_DIR "/") + std::to_string(mapper) + ".nut").good();
}

TEST(Coverage, VerifiedMappersShipTheirScripts)
{
    for (int mapper : boardtable::verifiedMappers())
        EXPECT_TRUE(scriptShipped(mapper)) << "mapper " << mapper << " is in the board table but has no script";
}

} // namespace
