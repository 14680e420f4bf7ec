// Door: the reader's answers. The status file (device-info block at 0, identity block at 0x8000)
// and the data window hold the input's bytes, and the device link finds the reader, initialises
// it, reads its info, identifies the cartridge and reads through the bus operations.
//
// Input: flags, status file length (16 bits, from 0x8000 up), read offset (32 bits), read count
// (16 bits), the 16-byte info block, the 16-byte identity block, then the data window.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "session/identification.h"
#include "device/bus_operations.h"
#include "device/device_link.h"
#include "fuzz_support.h"
#include "platform/volumes.h"

namespace {

bool sameName(const std::string& a, const char* b)
{
    return a.size() == std::strlen(b)
           && std::equal(a.begin(), a.end(), b, [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// A reader whose files hold whatever the input says; every command write is taken.
class AnsweringVolume : public platform::VirtualVolume {
public:
    std::vector<uint8_t> status;
    std::vector<uint8_t> window;
    bool shortReads = false;

    bool hasFile(const std::string& name) const override
    {
        return sameName(name, device::kStatusFile) || sameName(name, device::kDataWindow)
               || sameName(name, device::kCommandFile);
    }
    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        const std::vector<uint8_t>* file = sameName(name, device::kStatusFile)   ? &status
                                           : sameName(name, device::kDataWindow) ? &window
                                                                                 : nullptr;
        if (!file)
            return -1;
        if (offset >= file->size())
            return 0;
        uint64_t n = std::min<uint64_t>(count, file->size() - offset);
        if (shortReads && n > 1)
            n = n / 2;
        std::memcpy(destination, file->data() + offset, static_cast<size_t>(n));
        return static_cast<int64_t>(n);
    }
    bool beginWrite(const std::string& name) override { return sameName(name, device::kCommandFile); }
    int64_t writeAt(const std::string&, uint64_t, const uint8_t*, uint32_t count) override { return count; }
    void endWrite(const std::string&, uint64_t) override {}
};

std::shared_ptr<AnsweringVolume> volume;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    volume = std::make_shared<AnsweringVolume>();
    platform::Drive drive;
    drive.letter = 'F';
    drive.type = platform::DriveType::Removable;
    drive.volume = volume;
    platform::overrideDrives({drive});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputReader input(data, size);
    const uint8_t flags = input.byte();
    const uint32_t statusLength = 0x8000u + input.le16() % 0x1000u;
    const uint32_t offset = input.le32();
    const uint32_t count = input.le16() + ((flags & 0x04) ? 0x10000u : 0u);
    const uint8_t* info = nullptr;
    const size_t infoSize = input.take(16, &info);
    const uint8_t* identity = nullptr;
    const size_t identitySize = input.take(16, &identity);

    volume->status.assign(statusLength, 0);
    std::copy(info, info + infoSize, volume->status.begin());
    std::copy(identity, identity + identitySize, volume->status.begin() + 0x8000);
    volume->window.assign(input.rest(), input.rest() + input.restSize());
    volume->shortReads = (flags & 0x02) != 0;
    const bool oldAdapter = (flags & 0x01) != 0;

    device::resetLinkState();
    if (findDevice() == 0)
        return 0;
    initDevice(oldAdapter);
    uint8_t deviceInfo[device::kDeviceInfoSize];
    readDeviceInfo(deviceInfo, sizeof deviceInfo);
    identifyCartridge(oldAdapter);

    std::vector<uint8_t> destination(count);
    readStatus(offset, destination.data(), count);
    readDataWindow(offset, destination.data(), count);
    const BusOperations& bus = busOperations();
    bus.cpuRead(offset & 0xFFFF, destination.data(), count & 0xFFFF);
    bus.ppuRead(offset & 0x3FFF, destination.data(), count & 0xFFFF);
    return 0;
}
