// What the settings box holds, as a job takes it: the window's box and the command line's options
// both fill one.
#pragma once

#include <cstdint>

struct JobSettings {
    int32_t mapper = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    int32_t mirroring = 0;
    bool oldAdapter = false;
    bool nes2Header = false; // dumps get an NES 2.0 header: the catalogue's, or one from these settings
};
