#include "session/identification_run.h"

#include "device/device_link.h"
#include "session/identification_learning.h"
#include "script/script_process.h"

namespace {

std::atomic<int> silenceLimitMs{script::kDefaultSilenceLimitMs};
constexpr int kWatchStepMs = 50;

} // namespace

void setIdentificationSilenceLimitMs(int milliseconds)
{
    silenceLimitMs = milliseconds;
}

IdentificationRun::IdentificationRun(bool oldAdapter, ReaderChoice choice, QObject* parent)
    : QThread(parent), oldAdapter_(oldAdapter), choice_(choice)
{
    watch_.setInterval(kWatchStepMs);
    connect(&watch_, &QTimer::timeout, this, &IdentificationRun::look);
    connect(this, &QThread::finished, this, &IdentificationRun::look);
}

void IdentificationRun::searchByReading(const SearchOptions& options)
{
    searching_ = true;
    search_ = options;
}

void IdentificationRun::startWatched()
{
    sinceAccess_.start();
    start();
    watch_.start();
}

void IdentificationRun::runWatched()
{
    sinceAccess_.start();
    start();
    while (!ended_) {
        wait(kWatchStepMs);
        look();
    }
}

bool IdentificationRun::givenUp() const
{
    std::lock_guard<std::mutex> lock(givingUp_);
    return givenUp_;
}

void IdentificationRun::cancel()
{
    cancel_.store(1, std::memory_order_relaxed);
}

void IdentificationRun::run()
{
    device::setCancelFlag(&cancel_);
    device::setAccessCounter(&accesses_);
    SearchOptions search = search_;
    // A trial's script reads through a process of its own; its progress is this run's sign of life.
    search.alive = [this] { accesses_.fetch_add(1, std::memory_order_relaxed); };
    search.progress = [this](int done, int of) { emit trialProgress(done, of); };
    const Identification found = identifyCartridge(oldAdapter_, choice_, searching_ ? &search : nullptr);
    {
        std::lock_guard<std::mutex> lock(givingUp_);
        if (!givenUp_) {
            found_ = found;
            // A cancelled identification leaves the hold to the one that cancelled it: this one.
            if (device::cancelRaised())
                device::unlockReader();
        }
    }
    device::setCancelFlag(nullptr);
    device::setAccessCounter(nullptr);
    done_.store(true);
}

void IdentificationRun::look()
{
    if (ended_)
        return;
    if (done_.load()) {
        wait();
        learnFromIdentification(&found_);
        ended_ = true;
        watch_.stop();
        emit ended();
        return;
    }
    const uint32_t accesses = accesses_.load(std::memory_order_relaxed);
    if (accesses != lastAccesses_) {
        lastAccesses_ = accesses;
        sinceAccess_.restart();
        return;
    }
    if (sinceAccess_.elapsed() > silenceLimitMs.load())
        giveUp();
}

void IdentificationRun::giveUp()
{
    {
        std::lock_guard<std::mutex> lock(givingUp_);
        givenUp_ = true;
        // Should the read ever come back, the thread touches the reader no more.
        cancel_.store(1, std::memory_order_relaxed);
        // The next "Info" looks for the reader afresh, and may hold it again: a reader plugged
        // in again may come back as another volume.
        device::unlockReader();
        device::forgetVolume();
    }
    found_ = Identification{};
    found_.outcome = IdentifyOutcome::NoAnswer;
    ended_ = true;
    watch_.stop();
    emit ended();
}
