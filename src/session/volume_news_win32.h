// WM_DEVICECHANGE read for what the reader watch needs: which drive letters came or went.
#pragma once

#include <cstdint>
#include <string>

struct VolumeNews {
    bool arrived = false;  // DBT_DEVICEARRIVAL; else DBT_DEVICEREMOVECOMPLETE
    std::string letters;   // "EF" for E: and F:
};

// The letters of a DEV_BROADCAST_VOLUME unit mask: bit 0 is A:, bit 25 Z:.
std::string lettersOfUnitMask(uint32_t unitMask);

// Whether a window message is the news of volumes coming or going: WM_DEVICECHANGE with
// DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE about a DBT_DEVTYP_VOLUME, naming at least one letter.
bool volumeNewsOf(unsigned message, uintptr_t wParam, intptr_t lParam, VolumeNews* news);
