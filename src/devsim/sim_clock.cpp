#include "devsim/sim_clock.h"

#include <chrono>

namespace devsim {
namespace {

class SteadyClock : public SimClock {
public:
    uint64_t nowMs() const override
    {
        using namespace std::chrono;
        return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
};

} // namespace

std::shared_ptr<SimClock> steadyClock()
{
    static const std::shared_ptr<SimClock> clock = std::make_shared<SteadyClock>();
    return clock;
}

} // namespace devsim
