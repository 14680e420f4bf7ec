// Where identification and a job's probe read the cartridge: the last 8 KB of CPU space, which
// most boards fix to the last PRG bank at power-on. The database's probe keys are CRC-32s of it.
#pragma once

#include <cstdint>

constexpr uint32_t kProbeAddress = 0xE000;
constexpr uint32_t kProbeSize = 8192;
