// A reader volume that counts the transactions crossing it, as a USB trace of the real reader
// would: each read of the data window or the status file, and each write of the command file.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "device/device_link.h"
#include "devsim/virtual_reader.h"
#include "platform/volumes.h"

namespace benchsupport {

struct Traffic {
    uint64_t reads = 0;
    uint64_t readBytes = 0;
    uint64_t commands = 0;
    uint64_t commandBytes = 0;

    // The reader's cost: 1 ms per transaction, and the bytes at 0.8 MB/s (MB of 2^20 bytes).
    double modelledMs() const
    {
        return static_cast<double>(reads + commands)
               + static_cast<double>(readBytes + commandBytes) * 1000.0 / (0.8 * 1024 * 1024);
    }
};

class CountingVolume : public platform::VirtualVolume {
public:
    explicit CountingVolume(std::shared_ptr<platform::VirtualVolume> inner) : inner_(std::move(inner)) {}

    Traffic traffic() const
    {
        return {reads_.load(), readBytes_.load(), commands_.load(), commandBytes_.load()};
    }
    void clear()
    {
        reads_ = readBytes_ = commands_ = commandBytes_ = 0;
    }

    bool hasFile(const std::string& name) const override { return inner_->hasFile(name); }
    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        const int64_t got = inner_->readAt(name, offset, destination, count);
        ++reads_;
        readBytes_ += count;
        return got;
    }
    bool beginWrite(const std::string& name) override { return inner_->beginWrite(name); }
    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override
    {
        ++commands_;
        commandBytes_ += count;
        return inner_->writeAt(name, offset, source, count);
    }
    void endWrite(const std::string& name, uint64_t length) override { inner_->endWrite(name, length); }

private:
    std::shared_ptr<platform::VirtualVolume> inner_;
    std::atomic<uint64_t> reads_{0};
    std::atomic<uint64_t> readBytes_{0};
    std::atomic<uint64_t> commands_{0};
    std::atomic<uint64_t> commandBytes_{0};
};

// A reader at drive F: counted, installed for as long as it lives, the device link's state cleared.
struct CountedReaderAtF {
    explicit CountedReaderAtF(std::shared_ptr<platform::VirtualVolume> reader)
        : counted(std::make_shared<CountingVolume>(std::move(reader))), drives({drive(counted)})
    {
    }

    static platform::Drive drive(std::shared_ptr<CountingVolume> volume)
    {
        device::resetLinkState();
        platform::Drive at;
        at.letter = 'F';
        at.volume = std::move(volume);
        return at;
    }

    std::shared_ptr<CountingVolume> counted;
    devsim::InstalledDrives drives;
};

} // namespace benchsupport
