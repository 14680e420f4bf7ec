#include <gtest/gtest.h>

#include "platform/mount_table.h"

namespace {

TEST(MountTable, UnescapesOctalDigitsOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/media/usb\\040stick", "/media/usb stick"},
        {"/a\\011b\\012c\\134d", "/a\tb\nc\\d"},
        {"/nine\\089", "/nine\\089"},  // 8 and 9 are no octal digits: kept as written
        {"/short\\04", "/short\\04"},
        {"/end\\", "/end\\"},
        {"\\040\\040", "  "},
        {"", ""},
    };
    for (const auto& [field, path] : cases)
        EXPECT_EQ(platform::unescapeMountField(field), path) << field;
}

} // namespace
