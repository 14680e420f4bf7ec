#include "script/isolation/child_side.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include "device/child_access.h"
#include "device/device_link.h"
#include "platform/files.h"
#include "platform/volumes.h"
#include "script/child_confinement.h"
#include "script/engine_limits.h"
#include "script/isolation/wire.h"
#include "script/job_words.h"

namespace script::isolation {

namespace {

// The socket to the program and the memory shared with it, for the engine's limit hook too.
int programSocket = -1;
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
    if (!sendAll(programSocket, request.data(), request.size()))
        _exit(1);
}

template <typename T>
T childAnswer()
{
    T value{};
    if (!receiveAll(programSocket, &value, sizeof value))
        _exit(1);
    return value;
}

// A read's answer: the result, then as many bytes as it says, at most count. The program sends
// both at once, so one receive usually takes the whole answer.
int64_t childReadAnswer(uint8_t* destination, uint32_t count)
{
    int64_t result = 0;
    size_t got = 0;
    size_t wanted = sizeof result + count;
    while (got < wanted) {
        iovec parts[2];
        int used = 0;
        if (got < sizeof result)
            parts[used++] = {reinterpret_cast<uint8_t*>(&result) + got, sizeof result - got};
        const size_t intoDestination = got > sizeof result ? got - sizeof result : 0;
        if (wanted > sizeof result + intoDestination)
            parts[used++] = {destination + intoDestination, wanted - sizeof result - intoDestination};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = static_cast<size_t>(used);
        const ssize_t now = recvmsg(programSocket, &message, 0);
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            _exit(1);
        got += static_cast<size_t>(now);
        if (got >= sizeof result) {
            if (result > static_cast<int64_t>(count))
                _exit(1);
            wanted = sizeof result + static_cast<size_t>(result > 0 ? result : 0);
            if (got > wanted)
                _exit(1);
        }
    }
    return result;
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
    sendAll(programSocket, message, sizeof message);
    _exit(1);
}

// A reader served in the program's memory, as the child sees it: every file operation is carried
// out by the program, where the reader's state lives.
class ForwardedDrive : public platform::VirtualVolume {
public:
    // Answered without asking: a file that is not there fails the read that follows, which costs
    // the program one round trip per device read less.
    bool hasFile(const std::string&) const override { return true; }
    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        childSend(Request::ReadAt, Message().put(offset).put(count).putText(name));
        return childReadAnswer(destination, count);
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
    // The copy of the program's job that fork made keeps the guard's state and the question.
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

// The child never outlives the program: the kernel ends it when the program's thread that
// started it ends, however that happens, and a program already gone by now is noticed here.
void tieToProgram(pid_t program)
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != program)
        _exit(1);
}

// Every descriptor but the program socket and the standard three goes: the reader's lock above
// all, which must go with the program and never stay held by a child it left behind.
void closeInheritedDescriptors()
{
    const unsigned socket = static_cast<unsigned>(programSocket);
    auto closeRange = [](unsigned first, unsigned last) {
        if (first <= last && syscall(SYS_close_range, first, last, 0) != 0) {
            const long open = sysconf(_SC_OPEN_MAX);
            for (unsigned fd = first; fd <= last && static_cast<long>(fd) < open; ++fd)
                close(static_cast<int>(fd));
        }
    };
    if (socket > 3)
        closeRange(3, socket - 1);
    closeRange(socket + 1, ~0u);
}

// Whatever confining the script comes to is the job's to hear; a confinement the kernel has but
// that could not be applied ends the phase before the script runs.
void confine(ScriptJob* job, const platform::Drive* reader)
{
    std::string why;
    const QByteArray scriptPath = QFile::encodeName(job->scriptPath());
    switch (confineScriptProcess(scriptPath.toStdString(), reader, &why)) {
    case Confinement::Confined:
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
        _exit(0);
    }
}

} // namespace

void runChild(ScriptJob* job, ScriptPhase phase, int socket, SharedState* sharedState, uint8_t* buffer, pid_t program)
{
    programSocket = socket;
    shared = sharedState;
    tieToProgram(program);
    // The engine's own faults end this process as they are, through no handler of the program's,
    // and so do the signals the program ends on: they are meant for the program, which ends this
    // process itself.
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTRAP, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::signal(signal, SIG_DFL);
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
    closeInheritedDescriptors();
    // A reader on a file system is reached from here as the program would: kept to the volume the
    // program found, and stopped by the job's cancel. One served in the program's memory can only
    // be reached through the program, which keeps to the volume for the child.
    platform::Drive readerDrive;
    const char letter = device::driveLetter();
    const bool found = letter && platform::lookupDrive(letter, &readerDrive);
    if (found && readerDrive.volume) {
        platform::Drive drive;
        drive.letter = letter;
        drive.type = platform::DriveType::Removable;
        drive.volume = std::make_shared<ForwardedDrive>();
        platform::overrideDrives({drive});
        device::forgetVolume();
    }
    device::setCancelFlag(&shared->linkCancel);
    device::setAccessCounter(&shared->activity);
    device::setAccessMark(&shared->inDeviceAccess);
    ChildJob childJob(*job, buffer);
    // The time zone is read now, while its file can still be opened: the erase wait keeps time by it.
    tzset();
    confine(&childJob, found && !readerDrive.volume && !readerDrive.rootFolder.empty() ? &readerDrive : nullptr);
    armEngineLimits(stopAtLimit);
    const bool ok = phase(&childJob);
    // What the script wrote through the engine's stdout; _exit flushes nothing.
    std::fflush(nullptr);
    noteChildLinkFault();
    childSend(Request::Finished, Message().put(static_cast<uint8_t>(ok ? 1 : 0)));
    _exit(0);
}

} // namespace script::isolation
