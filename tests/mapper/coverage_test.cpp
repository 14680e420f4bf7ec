// The coverage report: the share of titleTable rows whose mapper has a shipped script that the
// board table verifies. It prints the figure and the missing mappers, most rows first
// (ctest -V -R Coverage shows it). The figure itself is a report, not a pass mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board_table.h"
#include "cartdb/game_database.h"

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

TEST(Coverage, ReportOverTitleTable)
{
    ASSERT_GT(titleTableSize, 0u);
    const std::set<int> table = boardtable::verifiedMappers();
    const auto verified = [&](int mapper) { return table.count(mapper) != 0 && scriptShipped(mapper); };
    size_t covered = 0;
    std::map<int, size_t> missing;
    for (size_t i = 0; i < titleTableSize; ++i) {
        if (verified(titleTable[i].mapper))
            ++covered;
        else
            ++missing[titleTable[i].mapper];
    }
    std::vector<std::pair<int, size_t>> byCount(missing.begin(), missing.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    std::printf("mapper coverage: %zu of %zu titleTable rows (%.1f %%) have a verified script\n", covered,
                titleTableSize, 100.0 * static_cast<double>(covered) / static_cast<double>(titleTableSize));
    std::printf("missing mappers (rows):");
    for (const auto& [mapper, rows] : byCount)
        std::printf(" %d%s (%zu)", mapper, mapper == 255 ? " [unknown]" : "", rows);
    std::printf("\n");
    RecordProperty("covered_rows", static_cast<int>(covered));
    RecordProperty("title_rows", static_cast<int>(titleTableSize));
}

} // namespace
