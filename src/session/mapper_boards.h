// The boards each iNES mapper number stands for, as the settings box names them beside the bare
// number.
#pragma once

#include <cstdint>

// The board names of mapper, joined by ", "; null for a number with no well-known board. Board
// and chip names are names, not prose: they are not translated.
const char* mapperBoards(int32_t mapper);
