#include "session/trial_job.h"

#include <algorithm>
#include <utility>

#include "device/device_link.h"
#include "script/operation_sequence.h"

TrialJob::TrialJob(const QString& scriptPath, int32_t prgSize, int32_t chrSize, uint32_t probeCrc,
                   PrefixSearch search, bool lowWritesAllowed, std::function<void()> alive)
    : scriptPath_(scriptPath),
      prgSize_(prgSize),
      chrSize_(prgSize == 0 ? chrSize : 0),
      probeCrc_(probeCrc),
      search_(std::move(search)),
      guard_(lowWritesAllowed),
      alive_(std::move(alive)),
      bytes_(static_cast<size_t>(std::max(prgSize, prgSize == 0 ? chrSize : 0)), 0)
{
}

bool TrialJob::cancelRequested() const
{
    return device::cancelRaised();
}

void TrialJob::setProgress(int, int)
{
    if (alive_)
        alive_();
}

std::vector<PrefixSearch::Match> TrialJob::run()
{
    // A script stopped because it read enough ends in an error; what it read counts all the same.
    script::runJobScript(this);
    const int32_t count = prgSize_ != 0 ? position_ : chrOffset_;
    return search_.matches(bytes_.data(), std::clamp(count, 0, length()));
}
