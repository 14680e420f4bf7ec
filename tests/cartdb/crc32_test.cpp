#include "cartdb/crc32.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Crc32, KnownVectors)
{
    const std::vector<uint8_t> check = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc32(check.data(), check.size()), 0xCBF43926u);
    EXPECT_EQ(crc32(check.data(), 0), 0u);

    // The two probe values identification treats specially: an all-zero and an all-0xFF window.
    const std::vector<uint8_t> zeros(8192, 0x00);
    const std::vector<uint8_t> ones(8192, 0xFF);
    EXPECT_EQ(crc32(zeros.data(), zeros.size()), 0xD8F49994u);
    EXPECT_EQ(crc32(ones.data(), ones.size()), 0xB4293435u);
}

TEST(Crc32, ContinuesAcrossPieces)
{
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7 + 3);
    const uint32_t whole = crc32(data.data(), data.size());
    for (size_t split : {0u, 1u, 7u, 8u, 9u, 500u, 999u, 1000u}) {
        const uint32_t first = crc32(data.data(), split);
        EXPECT_EQ(crc32(data.data() + split, data.size() - split, first), whole) << "split at " << split;
        // And from the two pieces' CRCs alone.
        EXPECT_EQ(crc32Combine(first, crc32(data.data() + split, data.size() - split), data.size() - split), whole)
            << "split at " << split;
    }
}
