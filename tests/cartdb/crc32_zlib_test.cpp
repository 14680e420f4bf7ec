#include "cartdb/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "support/temp_dir.h"

// Every path of the implementation (short tails, the folded path for longer runs) against zlib.
TEST(Crc32, AgreesWithZlibAtEveryLengthAndAlignment)
{
    const std::vector<uint8_t> bytes = testsupport::patternBytes(9000, 99);
    for (size_t start : {0, 1, 7}) {
        for (size_t length = 0; length < 300; ++length)
            ASSERT_EQ(crc32(bytes.data() + start, length),
                      ::crc32(0L, bytes.data() + start, static_cast<uInt>(length)))
                << "start " << start << " length " << length;
        for (size_t length : {1000, 4096, 8191, 8192})
            ASSERT_EQ(crc32(bytes.data() + start, length), ::crc32(0L, bytes.data() + start, static_cast<uInt>(length)));
    }
    EXPECT_EQ(crc32(nullptr, 5, 0x1234), 0x1234u);
}
