// Memories that boards share: CHR ROM or RAM, and work RAM with or without a battery.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace devsim {

// Pattern memory: ROM when the image carries CHR data, otherwise 8 KB of RAM.
class ChrMemory {
public:
    explicit ChrMemory(std::vector<uint8_t> rom, size_t ramSize = 8192);

    uint8_t read(size_t offset) const { return bytes_.empty() ? 0xFF : bytes_[offset % bytes_.size()]; }
    void write(size_t offset, uint8_t value)
    {
        if (isRam_ && !bytes_.empty())
            bytes_[offset % bytes_.size()] = value;
    }
    bool isRam() const { return isRam_; }
    size_t size() const { return bytes_.size(); }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    bool isRam_;
};

// Work RAM at $6000-$7FFF. Battery-backed RAM keeps its content across power cycles; RAM without
// a battery powers on with a pattern, not a save, at every power-on.
class WorkRam {
public:
    explicit WorkRam(size_t size = 0, bool battery = true);

    bool present() const { return !bytes_.empty(); }
    uint8_t read(size_t offset) const { return bytes_.empty() ? 0xFF : bytes_[offset % bytes_.size()]; }
    void write(size_t offset, uint8_t value)
    {
        if (!bytes_.empty())
            bytes_[offset % bytes_.size()] = value;
    }
    void powerOn();
    bool battery() const { return battery_; }
    size_t size() const { return bytes_.size(); }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    void wakeUp();

    std::vector<uint8_t> bytes_;
    bool battery_;
};

} // namespace devsim
