// How a cartridge mirrors its nametables, by the codes the settings box, the iNES header's builder
// and the database rows share.
#pragma once

#include <cstdint>

// 2 is not one of them.
enum class MirroringMode : int32_t {
    Vertical = 0,
    Horizontal = 1,
    Auto = 3,
    FourScreen = 4,
};

constexpr int32_t code(MirroringMode mode) { return static_cast<int32_t>(mode); }
