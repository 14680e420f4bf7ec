// Equal byte strings, or where the first difference lies.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

inline ::testing::AssertionResult sameBytes(const std::vector<uint8_t>& got, const std::vector<uint8_t>& expected)
{
    if (got.size() != expected.size())
        return ::testing::AssertionFailure() << got.size() << " bytes, " << expected.size() << " expected";
    const auto mismatch = std::mismatch(got.begin(), got.end(), expected.begin());
    if (mismatch.first == got.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "first difference at file offset 0x" << std::hex
                                         << (mismatch.first - got.begin());
}
