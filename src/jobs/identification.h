// "Info" without a window: probe the cartridge, look it up, and say what was found in the main
// tab's words. The desktop program and the command line both report through this.
#pragma once

#include <cstdint>

#include <QStringList>

#include "cartdb/game_database.h"

enum class IdentifyStatus {
    NoDevice,
    InitFailed,
    ReadFailed,
    Unstable,
    Known,
    Blank,    // every bit set: an erased flash cartridge or an empty slot
    Unknown,
};

struct Identification {
    IdentifyStatus status = IdentifyStatus::NoDevice;
    uint32_t probeCrc = 0;
    CartridgeInfo info;
};

// The settings box's values a known cartridge gives.
struct CartridgeSettings {
    int32_t mapper = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t mirroring = 0;
    int32_t ramSize = 0;
    uint32_t prgCrc = 0;
};

// Finds and initialises the device, reads CPU $E000-$FFFF twice and looks the CRC up.
Identification identifyCartridge(bool oldAdapter);

// The console lines for the result, translated in the main tab's context, without the separator.
QStringList identificationLines(const Identification& result);
// Whether the report ends with the separator (a completed lookup, found or not).
bool identificationEndsWithSeparator(IdentifyStatus status);

CartridgeSettings settingsFor(const CartridgeInfo& info);
