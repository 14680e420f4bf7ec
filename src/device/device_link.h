// The device link: the room's door. Initialising the reader (which installs the bus operations),
// asking it for its device info, and the way to the reader beneath (transport.h).
#pragma once

#include <cstdint>

#include "device/transport.h"

uint32_t initDevice(bool oldAdapter);
int readDeviceInfo(uint8_t* destination, int count);

namespace device {
// Clears the process-wide state (drive letter, identity block, bus operations, cipher). The
// program never does; tests that need a fresh process state do.
void resetLinkState();
} // namespace device
