#include "script/script_process.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/child_access.h"
#include "device/device_link.h"
#include "platform/files.h"
#include "platform/volumes.h"
#include "script/child_confinement.h"
#include "script/engine_limits.h"

namespace script {

namespace {


int silenceLimitMs = kDefaultSilenceLimitMs;
int cancelGraceMs = kCancelGraceMs;
constexpr int kPollStepMs = 50;
// What a line costs the console beyond its text: a script printing empty lines fills it too.
constexpr size_t kLogLineCharge = 64;

// The child now running, for a program that ends on a signal (0: none). Cleared before the child
// is reaped, so that its number, once free for another process, is never signalled.
std::atomic<pid_t> runningChild{0};

// Requests from the child. Those marked "answered" wait for the program's answer. Only a reader
// served in the program's own memory needs ReadAt and WriteFile: the child reaches a reader on a
// file system itself.
enum class Request : uint8_t {
    Log = 1,         // UTF-8 text
    ReadAt = 4,      // offset, count, name; answered: result (8 bytes), then the bytes read
    WriteFile,       // offset, name, bytes: the file created or cut, written once and closed;
                     // answered: result (8 bytes)
    LimitReached,    // which limit (LimitHit)
    Finished,        // the phase's result
};

// What the child shares with the program: its progress through the phase, the cursors, the
// signs of life the program watches and the job's buffer right behind them.
struct SharedState {
    int32_t position = 0;
    int32_t chrOffset = 0;
    int32_t loaded = 0;
    std::atomic<int32_t> jobCancel{0};    // the job's cancel request and the device link's cancel
    std::atomic<int32_t> linkCancel{0};   // flag, both kept up to date by the program
    std::atomic<uint32_t> activity{0};    // device accesses, cancel looks and progress of the child
    std::atomic<uint64_t> progress{0};    // the last progress as ile << 32 | max, once hasProgress
    std::atomic<int32_t> hasProgress{0};
    std::atomic<int32_t> linkFault{0};    // what the child's own device accesses ran into
    std::atomic<int32_t> inDeviceAccess{0};  // 1 while the child waits on the reader
};
static_assert(std::atomic<uint64_t>::is_always_lock_free && std::atomic<int32_t>::is_always_lock_free,
              "the shared state is used by two processes");

uint64_t packProgress(int ile, int max)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(ile)) << 32 | static_cast<uint32_t>(max);
}

int childSocket = -1;
SharedState* childShared = nullptr;

// ---- the wire: a request is its type, the length of its body and the body ----

bool sendAll(int socket, const void* data, size_t size)
{
    const auto* at = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t sent = send(socket, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        at += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool receiveAll(int socket, void* data, size_t size)
{
    auto* at = static_cast<uint8_t*>(data);
    while (size > 0) {
        const ssize_t got = recv(socket, at, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

class Message {
public:
    template <typename T>
    Message& put(const T& value)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
        return *this;
    }
    Message& putBytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), bytes, bytes + size);
        return *this;
    }
    Message& putText(const std::string& text)
    {
        put(static_cast<uint32_t>(text.size()));
        return putBytes(text.data(), text.size());
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

class Reader {
public:
    Reader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
    template <typename T>
    T get()
    {
        T value{};
        if (at_ + sizeof value <= size_)
            std::memcpy(&value, bytes_ + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::string getText()
    {
        const auto size = get<uint32_t>();
        std::string text;
        if (at_ <= size_ && size <= size_ - at_)
            text.assign(reinterpret_cast<const char*>(bytes_ + at_), size);
        at_ += size;
        return text;
    }
    const uint8_t* rest() const { return at_ <= size_ ? bytes_ + at_ : nullptr; }
    size_t restSize() const { return at_ <= size_ ? size_ - at_ : 0; }

private:
    const uint8_t* bytes_;
    size_t size_;
    size_t at_ = 0;
};

// ---- the child's side ----

// Any failure to reach the program leaves the child nothing to do but end.
void childSend(Request type, const Message& body)
{
    // One send per request: each wake-up of the program is a round through the scheduler.
    const size_t size = body.bytes().size();
    std::vector<uint8_t> request = {static_cast<uint8_t>(type), static_cast<uint8_t>(size),
                                    static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16),
                                    static_cast<uint8_t>(size >> 24)};
    request.insert(request.end(), body.bytes().begin(), body.bytes().end());
    if (!sendAll(childSocket, request.data(), request.size()))
        _exit(1);
}

template <typename T>
T childAnswer()
{
    T value{};
    if (!receiveAll(childSocket, &value, sizeof value))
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
        const ssize_t now = recvmsg(childSocket, &message, 0);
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
    childShared->linkFault.store(static_cast<int32_t>(device::linkFault()), std::memory_order_relaxed);
}

// Runs inside the engine's allocator: no allocation, one plain write, then the end.
void stopAtLimit(LimitHit hit)
{
    noteChildLinkFault();
    const uint8_t message[6] = {static_cast<uint8_t>(Request::LimitReached), 1, 0, 0, 0, static_cast<uint8_t>(hit)};
    sendAll(childSocket, message, sizeof message);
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
        childShared->activity.fetch_add(1, std::memory_order_relaxed);
        return childShared->jobCancel.load(std::memory_order_relaxed) != 0;
    }
    uint8_t* buffer() override { return buffer_; }
    int32_t length() const override { return job_.length(); }
    int32_t& position() override { return childShared->position; }
    int32_t& chrOffset() override { return childShared->chrOffset; }
    void log(const QString& line) override { childSend(Request::Log, Message().putText(line.toUtf8().toStdString())); }
    // Picked up by the program at its next look, many times a second: a progress bar needs no
    // more, and a dump does not wait for the program once per block.
    void setProgress(int ile, int max) override
    {
        childShared->progress.store(packProgress(ile, max), std::memory_order_relaxed);
        childShared->hasProgress.store(1, std::memory_order_release);
        childShared->activity.fetch_add(1, std::memory_order_relaxed);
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
    const unsigned socket = static_cast<unsigned>(childSocket);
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
        job->log(QCoreApplication::translate("FamicomThread",
                                             "This system cannot confine the mapper script to its folder and the "
                                             "reader (%1); it runs with all of the program's rights.")
                     .arg(QString::fromLocal8Bit(why.c_str())));
        return;
    case Confinement::Failed:
        job->log(QCoreApplication::translate("FamicomThread",
                                             "The mapper script could not be confined to its folder and the reader "
                                             "(%1); it was not run.")
                     .arg(QString::fromLocal8Bit(why.c_str())));
        childSend(Request::Finished, Message().put(uint8_t{0}));
        _exit(0);
    }
}

[[noreturn]] void runChild(ScriptJob* job, ScriptPhase phase, uint8_t* buffer, pid_t program)
{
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
    device::setCancelFlag(&childShared->linkCancel);
    device::setAccessCounter(&childShared->activity);
    device::setAccessMark(&childShared->inDeviceAccess);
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

// ---- the program's side ----

// How long a child killed in a device access gets to go before it is left behind.
constexpr int kReapWaitMs = 500;

// Children killed while a read of the reader held them, not yet gone.
std::mutex leftBehindMutex;
std::vector<pid_t> leftBehind;

bool reapedWithin(pid_t child, int milliseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const pid_t reaped = waitpid(child, nullptr, WNOHANG);
        if (reaped == child || (reaped < 0 && errno != EINTR))
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        poll(nullptr, 0, 10);
    }
}

void leaveBehind(pid_t child)
{
    std::lock_guard<std::mutex> lock(leftBehindMutex);
    leftBehind.push_back(child);
}

void reapLeftBehind()
{
    std::lock_guard<std::mutex> lock(leftBehindMutex);
    leftBehind.erase(std::remove_if(leftBehind.begin(), leftBehind.end(),
                                    [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; }),
                     leftBehind.end());
}

// ReaderSilent: the silence limit ran out while the child waited on the reader; OnCancel: the
// grace after a cancel did.
enum class Ending {
    Finished,
    Fault,
    Silent,
    Cancelled,
    ReaderSilent,
    ReaderSilentOnCancel,
    Memory,
    CallDepth,
    LogFull,
    Lost,
};

std::string drivePath(char letter, const std::string& name)
{
    return std::string(1, letter) + ":\\" + name;
}

class Parent {
public:
    Parent(ScriptJob* job, int socket, SharedState* shared) : job_(job), socket_(socket), shared_(shared) {}

    // Serves the child until it closes its end; what it ended with.
    Ending serve(pid_t child)
    {
        auto lastHeard = std::chrono::steady_clock::now();
        uint32_t lastActivity = shared_->activity.load(std::memory_order_relaxed);
        std::chrono::steady_clock::time_point cancelSeen{};
        for (;;) {
            pollfd waiting{socket_, POLLIN, 0};
            const int ready = poll(&waiting, 1, kPollStepMs);
            const auto now = std::chrono::steady_clock::now();
            if (ready > 0) {
                // Printing is no sign of life: a script that only prints is as lost as a silent one.
                lifeSign_ = false;
                if (!handleAvailable()) {
                    if (logFull_)
                        return stop(child, job_->cancelRequested() ? Ending::Cancelled : Ending::LogFull);
                    return closed_ ? ending_ : stop(child, Ending::Fault);
                }
                if (lifeSign_)
                    lastHeard = now;
            }
            if (ready < 0 && errno != EINTR)
                return stop(child, Ending::Lost);
            const uint32_t activity = shared_->activity.load(std::memory_order_relaxed);
            if (activity != lastActivity) {
                lastActivity = activity;
                lastHeard = now;
            }
            deliverProgress();
            // Looked at after every request too: a script that talks without end is still stopped.
            if (now - lastHeard > std::chrono::milliseconds(silenceLimitMs))
                return stop(child, inDeviceAccess() ? Ending::ReaderSilent : Ending::Silent);
            const bool cancelled = shareCancel();
            if (cancelled) {
                if (cancelSeen == std::chrono::steady_clock::time_point{})
                    cancelSeen = now;
                else if (now - cancelSeen > std::chrono::milliseconds(cancelGraceMs))
                    return stop(child, inDeviceAccess() ? Ending::ReaderSilentOnCancel : Ending::Cancelled);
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

    Ending stop(pid_t child, Ending why)
    {
        kill(child, SIGKILL);
        return why;
    }

    // One receive into the inbox; false at the child's end (closed_) or on a failure.
    bool receiveMore(size_t atLeast)
    {
        const size_t had = inbox_.size();
        const size_t room = std::max<size_t>(atLeast, 64 * 1024);
        inbox_.resize(had + room);
        ssize_t got;
        do
            got = recv(socket_, inbox_.data() + had, room, 0);
        while (got < 0 && errno == EINTR);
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
            constexpr size_t kHead = 5;
            if (inbox_.size() - at < kHead) {
                ok = receiveMore(kHead);
                continue;
            }
            const uint8_t* head = inbox_.data() + at;
            const uint32_t size = head[1] | head[2] << 8 | head[3] << 16 | static_cast<uint32_t>(head[4]) << 24;
            // The largest request is one command-file write; refuse anything beyond what memory should hold.
            if (size > (1u << 30))
                return false;
            if (inbox_.size() - at - kHead < size) {
                ok = receiveMore(kHead + size - (inbox_.size() - at));
                continue;
            }
            ok = handleOne(static_cast<Request>(head[0]), Reader(head + kHead, size));
            at += kHead + size;
        }
        inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<std::ptrdiff_t>(std::min(at, inbox_.size())));
        return ok;
    }

    bool handleOne(Request type, Reader in)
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
        }
        return false;
    }

    bool readAt(Reader& in)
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
        return sendAll(socket_, reply_.data(), sizeof got + static_cast<size_t>(got > 0 ? got : 0));
    }

    template <typename T>
    bool answer(const T& value)
    {
        return sendAll(socket_, &value, sizeof value);
    }

    std::string path(const std::string& name) const { return drivePath(device::driveLetter(), name); }

    ScriptJob* job_;
    int socket_;
    SharedState* shared_;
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

void logEnding(ScriptJob* job, Ending ending)
{
    auto say = [](const char* text) { return QCoreApplication::translate("FamicomThread", text); };
    switch (ending) {
    case Ending::Finished:
        return;
    case Ending::Fault:
    case Ending::Lost:
        job->log(say(QT_TRANSLATE_NOOP("FamicomThread", "The script engine stopped on a fault in the script.")));
        return;
    case Ending::Silent:
        job->log(say(QT_TRANSLATE_NOOP("FamicomThread",
                                       "The script ran for %1 seconds without using the reader and was stopped."))
                     .arg(silenceLimitMs / 1000.0));
        return;
    case Ending::Cancelled:
        job->scriptStoppedOnCancel();
        return;
    case Ending::ReaderSilent:
    case Ending::ReaderSilentOnCancel:
        // After a cancel the job still says that it was cancelled; the script was not to blame.
        job->log(say(QT_TRANSLATE_NOOP("FamicomThread", "The reader stopped answering; unplug it and plug it "
                                                        "in again, then press Info.")));
        return;
    case Ending::Memory:
        job->log(say(QT_TRANSLATE_NOOP("FamicomThread",
                                       "The script asked for more than %1 MB of memory and was stopped."))
                     .arg(kScriptMemoryBudget >> 20));
        return;
    case Ending::CallDepth:
        job->log(say(QT_TRANSLATE_NOOP("FamicomThread", "The script calls deeper than %1 levels and was stopped."))
                     .arg(kMaxCallDepth));
        return;
    case Ending::LogFull:
        job->log(say(QT_TRANSLATE_NOOP("FamicomThread", "The script wrote more than %1 MB to the log and was stopped."))
                     .arg(kLogBudgetBytes >> 20));
        return;
    }
}

} // namespace

void setSilenceLimitMs(int milliseconds)
{
    silenceLimitMs = milliseconds;
}

void setCancelGraceMs(int milliseconds)
{
    cancelGraceMs = milliseconds;
}

void endScriptChildNow()
{
    const pid_t child = runningChild.exchange(0);
    if (child <= 0)
        return;
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void noteScriptLoaded()
{
    if (childShared)
        childShared->loaded = 1;
}

bool runIsolated(ScriptJob* job, ScriptPhase phase)
{
    reapLeftBehind();
    const size_t length = job->length() > 0 ? static_cast<size_t>(job->length()) : 0;
    const size_t mapped = sizeof(SharedState) + length;
    void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        job->log(QCoreApplication::translate("FamicomThread", "dump core script error\n"));
        return false;
    }
    auto* shared = new (memory) SharedState;
    uint8_t* buffer = static_cast<uint8_t*>(memory) + sizeof(SharedState);
    shared->position = job->position();
    shared->chrOffset = job->chrOffset();
    shared->jobCancel = job->cancelRequested() ? 1 : 0;
    shared->linkCancel = device::cancelRaised() ? 1 : 0;
    if (length)
        std::memcpy(buffer, job->buffer(), length);

    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        munmap(memory, mapped);
        job->log(QCoreApplication::translate("FamicomThread", "dump core script error\n"));
        return false;
    }
    // The child starts with empty stdio buffers, so that nothing the program wrote appears twice.
    std::fflush(nullptr);
    const pid_t program = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // The child's reads land in the shared buffer: map it whole now rather than page by page.
        if (length)
            madvise(buffer, length, MADV_POPULATE_WRITE);
        close(sockets[0]);
        // The reader's hold is the program's: it must end with the program, not with this child.
        device::closeInheritedReaderLock();
        childSocket = sockets[1];
        childShared = shared;
        runChild(job, phase, length ? buffer : nullptr, program);
    }
    close(sockets[1]);
    Ending ending = Ending::Fault;
    bool result = false;
    if (child > 0) {
        runningChild.store(child);
        Parent parent(job, sockets[0], shared);
        ending = parent.serve(child);
        parent.deliverProgress();
        result = parent.result();
        // Already reaped by a signal's ending, it counts as killed.
        int status = SIGKILL;
        pid_t expected = child;
        runningChild.compare_exchange_strong(expected, 0);
        // A process killed in a read of a reader that stopped answering goes only once the read
        // comes back, which may be never: the job does not wait for it.
        if (ending == Ending::ReaderSilent || ending == Ending::ReaderSilentOnCancel) {
            if (!reapedWithin(child, kReapWaitMs))
                leaveBehind(child);
        } else {
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }
        // A phase that reported its result and then died did not finish cleanly either.
        if (ending == Ending::Finished && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            ending = Ending::Fault;
    }
    close(sockets[0]);

    job->position() = shared->position;
    job->chrOffset() = shared->chrOffset;
    if (length)
        std::memcpy(job->buffer(), buffer, length);
    const bool loaded = shared->loaded != 0;
    const auto childFault = static_cast<device::LinkFault>(shared->linkFault.load());
    if (childFault != device::LinkFault::None && device::linkFault() == device::LinkFault::None)
        device::recordLinkFault(childFault);
    shared->~SharedState();
    munmap(memory, mapped);

    if (child < 0) {
        job->log(QCoreApplication::translate("FamicomThread", "dump core script error\n"));
        return false;
    }
    logEnding(job, ending);
    if (ending != Ending::Finished && ending != Ending::Cancelled && ending != Ending::ReaderSilent
        && ending != Ending::ReaderSilentOnCancel && !loaded)
        job->log(QCoreApplication::translate("FamicomThread", "dump core script error\n"));
    return ending == Ending::Finished && result;
}

} // namespace script
