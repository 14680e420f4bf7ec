#include "session/trial_job.h"

#include <algorithm>
#include <utility>

#include "device/device_link.h"
#include "script/operation_sequence.h"

TrialJob::TrialJob(const QString& scriptPath, int32_t prgSize, int32_t chrSize, uint32_t probeCrc,
                   PrefixSearch search, bool lowWritesAllowed, std::function<void()> alive)
    : scriptPath_(scriptPath),
      prgSize_(prgSize),
      chrSize_(chrSize),
      probeCrc_(probeCrc),
      search_(std::move(search)),
      guard_(lowWritesAllowed),
      alive_(std::move(alive)),
      bytes_(static_cast<size_t>(prgSize) + static_cast<size_t>(chrSize), 0),
      chrOffset_(prgSize)
{
}

bool TrialJob::readEnough(const uint8_t* bytes, int32_t count)
{
    if (chrSize_ == 0)
        return search_.enough(bytes, count);
    // The question is the CHR's, whose cursor starts behind the PRG.
    return count > prgSize_ && search_.enough(bytes + prgSize_, count - prgSize_);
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
    if (chrSize_ == 0)
        return search_.matches(bytes_.data(), std::clamp(position_, 0, length()));
    return search_.matches(bytes_.data() + prgSize_, std::clamp(chrOffset_ - prgSize_, 0, chrSize_));
}
