#include "device/device_link.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "device/bus_operations.h"
#include "device/command_sector.h"
#include "device/file_io.h"
#include "device/payload_cipher.h"
#include "platform/files.h"
#include "platform/volumes.h"

namespace {

char currentDriveLetter = 0;
uint8_t currentIdentityBlock[device::kIdentitySize] = {};

// Short reads are served from one read of this many bytes starting on a block boundary.
constexpr uint32_t kShortReadSpan = 2048;

} // namespace

namespace device {

std::string devicePath(const char* fileName)
{
    return std::string(1, currentDriveLetter) + ":\\" + fileName;
}

char driveLetter()
{
    return currentDriveLetter;
}

const uint8_t* identityBlock()
{
    return currentIdentityBlock;
}

} // namespace device

int findDevice()
{
    const uint32_t mask = platform::logicalDrives();
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if ((mask & (1u << (letter - 'A'))) && probeDrive(letter))
            return 1;
    }
    return 0;
}

int probeDrive(char letter)
{
    currentDriveLetter = letter;
    if (platform::driveType(letter) != platform::DriveType::Removable)
        return 0;
    char volumeName[256];
    platform::volumeInformation(letter, volumeName, sizeof volumeName);
    if (readStatus(device::kIdentityOffset, currentIdentityBlock, device::kIdentitySize) == 0)
        return 0;
    return 1;
}

uint32_t sendCommandSectors(uint8_t* buffer, uint32_t length)
{
    if (length > sector::kMaxCommandBytes)
        return 0;  // more than one write of the command file can carry
    // Only whole sectors are framed: a partial one would have its CRC written past the buffer.
    for (uint32_t at = 0; at + sector::kSize <= length; at += sector::kSize)
        sector::frame(buffer + at);
    const int written = writeFile(device::devicePath(device::kCommandFile).c_str(), buffer,
                                  static_cast<int>(length));
    return written > 0 ? static_cast<uint32_t>(written) : 0;
}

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

uint32_t readStatus(uint32_t offset, uint8_t* destination, uint32_t count)
{
    return readDeviceFile(device::devicePath(device::kStatusFile), destination, count, offset);
}

uint32_t readDataWindow(uint32_t offset, uint8_t* destination, uint32_t count)
{
    return readDeviceFile(device::devicePath(device::kDataWindow), destination, count, offset);
}

uint32_t readDeviceFile(const std::string& path, uint8_t* destination, uint32_t count, uint32_t offset)
{
    if (!destination)
        return 0;
    platform::File* file = platform::openFile(path, platform::OpenMode::ReadUnbuffered);
    if (!file)
        return 0;
    const uint32_t blockStart = offset & ~(device::kReadBlock - 1);
    const uint32_t lead = offset - blockStart;
    platform::seekFile(file, blockStart);
    uint32_t delivered = 0;
    if (count >= device::kReadBlock && lead == 0) {
        const int64_t got = platform::readFile(file, destination, count);
        delivered = got > 0 ? static_cast<uint32_t>(got) : 0;
    } else if (count >= device::kReadBlock) {
        // The device only sees reads on block boundaries: read whole blocks from the block start
        // and hand back exactly the bytes that were asked for.
        const uint64_t span = (static_cast<uint64_t>(lead) + count + device::kReadBlock - 1)
                              & ~static_cast<uint64_t>(device::kReadBlock - 1);
        // No exception for a count the machine cannot hold: such a read simply fails.
        std::unique_ptr<uint8_t[]> blocks(span <= UINT32_MAX ? new (std::nothrow) uint8_t[span] : nullptr);
        const int64_t got = blocks ? platform::readFile(file, blocks.get(), static_cast<uint32_t>(span)) : 0;
        if (got > static_cast<int64_t>(lead)) {
            delivered = static_cast<uint32_t>(std::min<int64_t>(got - lead, count));
            std::memcpy(destination, blocks.get() + lead, delivered);
        }
    } else {
        uint8_t block[kShortReadSpan];
        const int64_t got = platform::readFile(file, block, kShortReadSpan);
        // A block cut short by the end of the file before the asked bytes counts as a failed read.
        if (got >= static_cast<int64_t>(lead + count) && count > 0) {
            std::memcpy(destination, block + lead, count);
            delivered = count;
        }
    }
    platform::closeFile(file);
    return delivered;
}

namespace device {

void resetLinkState()
{
    currentDriveLetter = 0;
    std::memset(currentIdentityBlock, 0, sizeof currentIdentityBlock);
    clearBusOperations();
    clearPayloadKey();
}

} // namespace device
