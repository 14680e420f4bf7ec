#include "device/device_link.h"

#include "device/bus_operations.h"
#include "device/command_sector.h"
#include "device/payload_cipher.h"
#include "device/transport.h"

uint32_t initDevice(bool oldAdapter)
{
    uint8_t command[sector::kSize] = {};
    sector::fill(command, sector::Code::Initialise, oldAdapter ? 1 : 0, 0, 0);
    command[sector::kPayloadAt] = oldAdapter ? 1 : 0;
    installBusOperations();
    return sendCommandSectors(command, sector::kSize);
}

int readDeviceInfo(uint8_t* destination, int count)
{
    uint8_t command[sector::kSize] = {};
    sector::fill(command, sector::Code::DeviceInfo, 0, 0, 0);
    if (sendCommandSectors(command, sector::kSize) == 0)
        return 0;
    return count > 0 && readStatus(0, destination, static_cast<uint32_t>(count)) != 0 ? 1 : 0;
}

namespace device {

void resetLinkState()
{
    resetTransportState();
    clearBusOperations();
    clearPayloadKey();
}

} // namespace device
