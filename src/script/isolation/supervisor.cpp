#include "script/isolation/supervisor.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "device/child_access.h"
#include "device/device_link.h"
#include "platform/files.h"
#include "script/engine_limits.h"
#include "script/job_words.h"

namespace script {

namespace {

int silenceLimitMs = kDefaultSilenceLimitMs;
int cancelGraceMs = kCancelGraceMs;
constexpr int kPollStepMs = 50;
// What a line costs the console beyond its text: a script printing empty lines fills it too.
constexpr size_t kLogLineCharge = 64;

} // namespace

void setSilenceLimitMs(int milliseconds)
{
    silenceLimitMs = milliseconds;
}

void setCancelGraceMs(int milliseconds)
{
    cancelGraceMs = milliseconds;
}

namespace isolation {

namespace {

// How long a child killed in a device access gets to go before it is left behind.
constexpr int kReapWaitMs = 500;

std::string drivePath(char letter, const std::string& name)
{
    return std::string(1, letter) + ":\\" + name;
}

class Supervisor {
public:
    Supervisor(ScriptJob* job, ChildProcess& child, SharedState* shared, const uint8_t* buffer, size_t length)
        : job_(job), child_(child), shared_(shared), buffer_(buffer), length_(length)
    {
    }

    // Serves the child until it closes its end; what it ended with.
    Ending serve()
    {
        auto lastHeard = std::chrono::steady_clock::now();
        uint32_t lastActivity = shared_->activity.load(std::memory_order_relaxed);
        std::chrono::steady_clock::time_point cancelSeen{};
        for (;;) {
            const ChildProcess::Input input = child_.waitForInput(kPollStepMs);
            const auto now = std::chrono::steady_clock::now();
            if (input == ChildProcess::Input::Ready) {
                // Printing is no sign of life: a script that only prints is as lost as a silent one.
                lifeSign_ = false;
                if (!handleAvailable()) {
                    if (logFull_)
                        return stop(job_->cancelRequested() ? Ending::Cancelled : Ending::LogFull);
                    return closed_ ? ending_ : stop(Ending::Fault);
                }
                if (lifeSign_)
                    lastHeard = now;
            }
            if (input == ChildProcess::Input::Failed)
                return stop(Ending::Lost);
            const uint32_t activity = shared_->activity.load(std::memory_order_relaxed);
            if (activity != lastActivity) {
                lastActivity = activity;
                lastHeard = now;
            }
            deliverProgress();
            // Looked at after every request too: a script that talks without end is still stopped.
            if (now - lastHeard > std::chrono::milliseconds(silenceLimitMs))
                return stop(inDeviceAccess() ? Ending::ReaderSilent : Ending::Silent);
            const bool cancelled = shareCancel();
            if (cancelled) {
                if (cancelSeen == std::chrono::steady_clock::time_point{})
                    cancelSeen = now;
                else if (now - cancelSeen > std::chrono::milliseconds(cancelGraceMs))
                    return stop(inDeviceAccess() ? Ending::ReaderSilentOnCancel : Ending::Cancelled);
            }
        }
    }

    bool result() const { return result_; }

    // The child's last progress, if the job has not seen it yet.
    void deliverProgress()
    {
        if (shared_->hasProgress.load(std::memory_order_acquire) == 0)
            return;
        const uint64_t progress = shared_->progress.load(std::memory_order_relaxed);
        if (deliveredAny_ && progress == delivered_)
            return;
        deliveredAny_ = true;
        delivered_ = progress;
        job_->setProgress(static_cast<int32_t>(progress >> 32), static_cast<int32_t>(progress & 0xFFFFFFFFu));
    }

private:
    // The child is waiting on the reader, not running the script: a reader that stopped answering.
    bool inDeviceAccess() const { return shared_->inDeviceAccess.load(std::memory_order_relaxed) != 0; }

    // The job's cancel, passed on to the child; whether it is raised.
    bool shareCancel()
    {
        const bool cancelled = job_->cancelRequested();
        shared_->jobCancel.store(cancelled ? 1 : 0, std::memory_order_relaxed);
        shared_->linkCancel.store(device::cancelRaised() ? 1 : 0, std::memory_order_relaxed);
        return cancelled;
    }

    Ending stop(Ending why)
    {
        child_.stop();
        return why;
    }

    // One receive into the inbox; false at the child's end (closed_) or on a failure.
    bool receiveMore(size_t atLeast)
    {
        const size_t had = inbox_.size();
        const size_t room = std::max<size_t>(atLeast, 64 * 1024);
        inbox_.resize(had + room);
        const int64_t got = child_.receive(inbox_.data() + had, room);
        inbox_.resize(had + static_cast<size_t>(got > 0 ? got : 0));
        if (got == 0)
            closed_ = true;
        return got > 0;
    }

    // Handles every request that has arrived, waiting for the rest of one that came in part.
    // false once the child has closed its end (closed_), or broke off or garbled a request.
    bool handleAvailable()
    {
        if (!receiveMore(0))
            return false;
        size_t at = 0;
        bool ok = true;
        while (ok && at < inbox_.size()) {
            if (inbox_.size() - at < kRequestHead) {
                ok = receiveMore(kRequestHead);
                continue;
            }
            const uint8_t* head = inbox_.data() + at;
            const uint32_t size = head[1] | head[2] << 8 | head[3] << 16 | static_cast<uint32_t>(head[4]) << 24;
            // The largest request is one command-file write; refuse anything beyond what memory should hold.
            if (size > (1u << 30))
                return false;
            if (inbox_.size() - at - kRequestHead < size) {
                ok = receiveMore(kRequestHead + size - (inbox_.size() - at));
                continue;
            }
            ok = handleOne(static_cast<Request>(head[0]), MessageDecoder(head + kRequestHead, size));
            at += kRequestHead + size;
        }
        inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<std::ptrdiff_t>(std::min(at, inbox_.size())));
        return ok;
    }

    bool handleOne(Request type, MessageDecoder in)
    {
        lifeSign_ = lifeSign_ || type != Request::Log;
        switch (type) {
        case Request::Log: {
            const std::string line = in.getText();
            logCharge_ += line.size() + kLogLineCharge;
            // The line that would pass the budget is not shown: the log ends with why it ended.
            if (logCharge_ > kLogBudgetBytes) {
                logFull_ = true;
                return false;
            }
            job_->log(QString::fromStdString(line));
            return true;
        }
        case Request::ReadAt:
            return readAt(in);
        case Request::WriteFile: {
            const auto offset = in.get<uint64_t>();
            platform::File* file = device::openOnReader(path(in.getText()), platform::OpenMode::CreateOrTruncate);
            int64_t put = file ? 0 : -1;
            if (file && in.restSize() > 0) {
                put = offset <= UINT32_MAX && platform::seekFile(file, static_cast<uint32_t>(offset))
                          ? platform::writeFile(file, in.rest(), static_cast<uint32_t>(in.restSize()))
                          : -1;
            }
            if (file)
                platform::closeFile(file);
            // A write refused for the cancel reaches the child with the cancel already shared,
            // so that it takes the failure for the cancel it is.
            shareCancel();
            return answer(put);
        }
        case Request::LimitReached:
            ending_ = in.get<uint8_t>() == static_cast<uint8_t>(LimitHit::Memory) ? Ending::Memory : Ending::CallDepth;
            return true;
        case Request::Finished:
            result_ = in.get<uint8_t>() != 0;
            ending_ = Ending::Finished;
            return true;
        case Request::ReadEnough: {
            // Asked of the program's own view of the shared buffer, which the child fills.
            const auto count = in.get<int32_t>();
            const bool enough = buffer_ && count >= 0 && static_cast<size_t>(count) <= length_
                                && job_->readEnough(buffer_, count);
            return answer(static_cast<uint8_t>(enough ? 1 : 0));
        }
        }
        return false;
    }

    bool readAt(MessageDecoder& in)
    {
        const auto offset = in.get<uint64_t>();
        const auto count = in.get<uint32_t>();
        const std::string name = in.getText();
        int64_t got = -1;
        // The result and the bytes in one send.
        reply_.resize(sizeof got);
        platform::File* file = device::openOnReader(path(name), platform::OpenMode::ReadUnbuffered);
        if (file && offset <= UINT32_MAX && platform::seekFile(file, static_cast<uint32_t>(offset))) {
            reply_.resize(sizeof got + count);
            got = platform::readFile(file, reply_.data() + sizeof got, count);
        }
        if (file)
            platform::closeFile(file);
        shareCancel();
        std::memcpy(reply_.data(), &got, sizeof got);
        return child_.send(reply_.data(), sizeof got + static_cast<size_t>(got > 0 ? got : 0));
    }

    template <typename T>
    bool answer(const T& value)
    {
        return child_.send(&value, sizeof value);
    }

    std::string path(const std::string& name) const { return drivePath(device::driveLetter(), name); }

    ScriptJob* job_;
    ChildProcess& child_;
    SharedState* shared_;
    const uint8_t* buffer_;
    size_t length_;
    std::vector<uint8_t> inbox_;
    std::vector<uint8_t> reply_;
    Ending ending_ = Ending::Fault;
    bool closed_ = false;
    bool lifeSign_ = false;
    size_t logCharge_ = 0;
    bool logFull_ = false;
    bool result_ = false;
    bool deliveredAny_ = false;
    uint64_t delivered_ = 0;
};

} // namespace

Ending superviseChild(ScriptJob* job, ChildProcess& child, SharedState* shared, const uint8_t* buffer,
                      size_t length, bool* result)
{
    Supervisor supervisor(job, child, shared, buffer, length);
    Ending ending = supervisor.serve();
    supervisor.deliverProgress();
    *result = supervisor.result();
    child.release();
    bool clean = false;
    // A process killed in a read of a reader that stopped answering goes only once the read
    // comes back, which may be never: the job does not wait for it.
    if (ending == Ending::ReaderSilent || ending == Ending::ReaderSilentOnCancel) {
        if (!child.goneWithin(kReapWaitMs))
            child.leaveBehind();
    } else {
        clean = child.reapedClean();
    }
    // A phase that reported its result and then died did not finish cleanly either.
    if (ending == Ending::Finished && !clean)
        ending = Ending::Fault;
    return ending;
}

void logEnding(ScriptJob* job, Ending ending)
{
    switch (ending) {
    case Ending::Finished:
        return;
    case Ending::Fault:
    case Ending::Lost:
        job->log(JobWords::tr("The script engine stopped on a fault in the script."));
        return;
    case Ending::Silent:
        job->log(JobWords::tr("The script ran for %1 seconds without using the reader and was stopped.")
                     .arg(silenceLimitMs / 1000.0));
        return;
    case Ending::Cancelled:
        job->scriptStoppedOnCancel();
        return;
    case Ending::ReaderSilent:
    case Ending::ReaderSilentOnCancel:
        // After a cancel the job still says that it was cancelled; the script was not to blame.
        job->log(JobWords::tr("The reader stopped answering; unplug it and plug it "
                                                        "in again, then press Info."));
        return;
    case Ending::Memory:
        job->log(JobWords::tr("The script asked for more than %1 MB of memory and was stopped.")
                     .arg(kScriptMemoryBudget >> 20));
        return;
    case Ending::CallDepth:
        job->log(JobWords::tr("The script calls deeper than %1 levels and was stopped.")
                     .arg(kMaxCallDepth));
        return;
    case Ending::LogFull:
        job->log(JobWords::tr("The script wrote more than %1 MB to the log and was stopped.")
                     .arg(kLogBudgetBytes >> 20));
        return;
    }
}

} // namespace isolation

} // namespace script
