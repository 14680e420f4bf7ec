#include "script/isolation/child_link.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <QFile>

#include "device/child_access.h"
#include "device/device_link.h"
#include "script/child_confinement.h"
#include "script/engine_limits.h"
#include "script/job_words.h"

namespace script::isolation {

namespace {

// The memory shared with the program, for the engine's limit hook too.
SharedState* shared = nullptr;

// Any failure to reach the program leaves the child nothing to do but end.
void childSend(Request type, const Message& body)
{
    // One send per request: each wake-up of the program is a round through the scheduler.
    const size_t size = body.bytes().size();
    std::vector<uint8_t> request = {static_cast<uint8_t>(type), static_cast<uint8_t>(size),
                                    static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16),
                                    static_cast<uint8_t>(size >> 24)};
    request.insert(request.end(), body.bytes().begin(), body.bytes().end());
    if (!childSendBytes(request.data(), request.size()))
        endChild(1);
}

template <typename T>
T childAnswer()
{
    T value{};
    if (!childReceiveBytes(&value, sizeof value))
        endChild(1);
    return value;
}

void noteChildLinkFault()
{
    shared->linkFault.store(static_cast<int32_t>(device::linkFault()), std::memory_order_relaxed);
}

// Runs inside the engine's allocator: no allocation, one plain write, then the end.
void stopAtLimit(LimitHit hit)
{
    noteChildLinkFault();
    const uint8_t message[6] = {static_cast<uint8_t>(Request::LimitReached), 1, 0, 0, 0, static_cast<uint8_t>(hit)};
    childSendBytes(message, sizeof message);
    endChild(1);
}

class ForwardedDrive : public platform::VirtualVolume {
public:
    // Answered without asking: a file that is not there fails the read that follows, which costs
    // the program one round trip per device read less.
    bool hasFile(const std::string&) const override { return true; }
    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        childSend(Request::ReadAt, Message().put(offset).put(count).putText(name));
        return childReceiveReadAnswer(destination, count);
    }
    // The device link writes a command file in one write between opening and closing it, so the
    // three steps travel as one request.
    bool beginWrite(const std::string&) override
    {
        written_ = false;
        return true;
    }
    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override
    {
        written_ = true;
        childSend(Request::WriteFile, Message().put(offset).putText(name).putBytes(source, count));
        return childAnswer<int64_t>();
    }
    void endWrite(const std::string& name, uint64_t) override
    {
        if (written_)
            return;
        // Opened and closed without a write: the file is still created or emptied.
        childSend(Request::WriteFile, Message().put(uint64_t{0}).putText(name));
        childAnswer<int64_t>();
    }

private:
    bool written_ = false;
};

// The job as the phase sees it in the child.
class ChildJob final : public ScriptJob {
public:
    ChildJob(ScriptJob& job, uint8_t* buffer) : job_(job), buffer_(buffer) {}

    Operation operation() const override { return job_.operation(); }
    QString scriptPath() const override { return job_.scriptPath(); }
    int32_t prgSize() const override { return job_.prgSize(); }
    int32_t chrSize() const override { return job_.chrSize(); }
    uint32_t probeCrc() const override { return job_.probeCrc(); }
    bool cancelRequested() const override
    {
        shared->activity.fetch_add(1, std::memory_order_relaxed);
        return shared->jobCancel.load(std::memory_order_relaxed) != 0;
    }
    uint8_t* buffer() override { return buffer_; }
    int32_t length() const override { return job_.length(); }
    int32_t& position() override { return shared->position; }
    int32_t& chrOffset() override { return shared->chrOffset; }
    void log(const QString& line) override { childSend(Request::Log, Message().putText(line.toUtf8().toStdString())); }
    void scriptLoaded() override { shared->loaded = 1; }
    // The job the child holds keeps the guard's state and the question: a copy of the program's
    // made by fork, or one rebuilt from its description.
    bool dumpsPrg() const override { return job_.dumpsPrg(); }
    WriteGuard* writeGuard() override { return job_.writeGuard(); }
    void writesRefused(int32_t count) override { shared->refusedWrites.store(count, std::memory_order_relaxed); }
    bool readEnough(const uint8_t* bytes, int32_t count) override { return job_.readEnough(bytes, count); }
    // Picked up by the program at its next look, many times a second: a progress bar needs no
    // more, and a dump does not wait for the program once per block.
    void setProgress(int value, int max) override
    {
        shared->progress.store(packProgress(value, max), std::memory_order_relaxed);
        shared->hasProgress.store(1, std::memory_order_release);
        shared->activity.fetch_add(1, std::memory_order_relaxed);
    }

private:
    ScriptJob& job_;
    uint8_t* buffer_;
};

// Whatever confining the script comes to is the job's to hear; a confinement the system has but
// that could not be applied ends the phase before the script runs.
void confine(ScriptJob* job, const platform::Drive* reader)
{
    std::string why;
    const QByteArray scriptPath = QFile::encodeName(job->scriptPath());
    switch (confineScriptProcess(scriptPath.toStdString(), reader, &why)) {
    case Confinement::Confined:
    case Confinement::NotOffered:
        return;
    case Confinement::Unavailable:
        job->log(JobWords::tr("This system cannot confine the mapper script to its folder and the "
                              "reader (%1); it runs with all of the program's rights.")
                     .arg(QString::fromLocal8Bit(why.c_str())));
        return;
    case Confinement::Failed:
        job->log(JobWords::tr("The mapper script could not be confined to its folder and the reader "
                              "(%1); it was not run.")
                     .arg(QString::fromLocal8Bit(why.c_str())));
        childSend(Request::Finished, Message().put(uint8_t{0}));
        endChild(0);
    }
}

} // namespace

std::shared_ptr<platform::VirtualVolume> forwardingVolume()
{
    return std::make_shared<ForwardedDrive>();
}

bool programSaysReadEnough(int32_t count)
{
    childSend(Request::ReadEnough, Message().put(count));
    return childAnswer<uint8_t>() != 0;
}

void runPhaseInChild(ScriptJob& job, ScriptPhase phase, SharedState* sharedState, uint8_t* buffer,
                     const platform::Drive* confineTo)
{
    shared = sharedState;
    device::setCancelFlag(&shared->linkCancel);
    device::setAccessCounter(&shared->activity);
    device::setAccessMark(&shared->inDeviceAccess);
    ChildJob childJob(job, buffer);
    // The time zone is read now, while its file can still be opened: the erase wait keeps time by it.
    tzset();
    confine(&childJob, confineTo);
    armEngineLimits(stopAtLimit);
    const bool ok = phase(&childJob);
    // What the script wrote through the engine's stdout; the end flushes nothing.
    std::fflush(nullptr);
    noteChildLinkFault();
    childSend(Request::Finished, Message().put(static_cast<uint8_t>(ok ? 1 : 0)));
    endChild(0);
}

} // namespace script::isolation
