// Milliseconds for the models that take time (flash erases); tests drive a manual clock.
#pragma once

#include <cstdint>
#include <memory>

namespace devsim {

class SimClock {
public:
    virtual ~SimClock() = default;
    virtual uint64_t nowMs() const = 0;
};

// The machine's monotonic clock.
std::shared_ptr<SimClock> steadyClock();

class ManualClock : public SimClock {
public:
    uint64_t nowMs() const override { return now_; }
    void advance(uint64_t ms) { now_ += ms; }

private:
    uint64_t now_ = 0;
};

} // namespace devsim
