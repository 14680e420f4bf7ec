// CRC-32 as zlib computes it, on every path: short tails, the folded path, continued runs.
#include <gtest/gtest.h>
#include <zlib.h>

#include "cartdb/crc32.h"
#include "support/temp_dir.h"

namespace {

TEST(Crc32, CheckValueAndEmptyInput)
{
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc32(check, sizeof check), 0xCBF43926u);
    EXPECT_EQ(crc32(check, 0), 0u);
    EXPECT_EQ(crc32(nullptr, 5, 0x1234), 0x1234u);
}

TEST(Crc32, AgreesWithZlibAtEveryLengthAndAlignment)
{
    const std::vector<uint8_t> bytes = testsupport::patternBytes(9000, 99);
    for (size_t start : {0, 1, 7}) {
        for (size_t length = 0; length < 300; ++length)
            ASSERT_EQ(crc32(bytes.data() + start, length),
                      ::crc32(0L, bytes.data() + start, static_cast<uInt>(length)))
                << "start " << start << " length " << length;
        for (size_t length : {1000, 4096, 8192, 8191})
            ASSERT_EQ(crc32(bytes.data() + start, length), ::crc32(0L, bytes.data() + start, static_cast<uInt>(length)));
    }
    // A run continued piece by piece equals the CRC of the whole.
    const uint32_t first = crc32(bytes.data(), 4000);
    EXPECT_EQ(crc32(bytes.data() + 4000, 5000, first), crc32(bytes.data(), 9000));
}

} // namespace
