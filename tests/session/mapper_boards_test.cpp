// The board names beside the mapper numbers: the well-known ones, none outside 0..255, and one for
// every mapper that ships a script.
#include <gtest/gtest.h>

#include <string>

#include "session/mapper_boards.h"
#include "session/mapper_scripts.h"

namespace {

TEST(MapperBoards, NamesTheBoardsOfAMapperNumber)
{
    struct Case {
        int32_t mapper;
        const char* part;  // null: no board names
    };
    const Case cases[] = {{0, "NROM"},        {1, "MMC1"},   {2, "UNROM"},  {3, "CNROM"},
                          {4, "MMC3"},        {5, "MMC5"},   {30, "UNROM 512"}, {69, "FME-7"},
                          {206, "Namco 108"}, {12, nullptr}, {255, nullptr}, {-1, nullptr},
                          {256, nullptr}};
    for (const Case& c : cases) {
        const char* boards = mapperBoards(c.mapper);
        if (!c.part)
            EXPECT_EQ(boards, nullptr) << c.mapper;
        else
            EXPECT_TRUE(boards && std::string(boards).find(c.part) != std::string::npos) << c.mapper;
    }
}

TEST(MapperBoards, EveryShippedScriptHasItsBoards)
{
    const std::vector<bool> shipped = mappersWithScripts(QStringLiteral(CARTOVEX_SHIPPED_SCRIPTS));
    int scripts = 0;
    for (int32_t mapper = 0; mapper < static_cast<int32_t>(shipped.size()); ++mapper) {
        if (!shipped[static_cast<size_t>(mapper)])
            continue;
        ++scripts;
        EXPECT_NE(mapperBoards(mapper), nullptr) << "mapper " << mapper << " has a script but no board names";
    }
    EXPECT_GT(scripts, 50);  // the folder was found
}

} // namespace
