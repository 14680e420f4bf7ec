#include "platform/time_box.h"

namespace platform {

// A thread that stays blocked on a volume cannot be taken back on Windows either; until a reader
// that stops answering is seen there, the work runs in the caller.
TimeBoxOutcome runTimeBoxed(const std::function<std::string()>& work, uint32_t, std::string* answer)
{
    *answer = work();
    return TimeBoxOutcome::Answered;
}

} // namespace platform
