// The script child on Windows: the script host program (cartovex-script-host.exe beside the
// program), started suspended with only its two handles inherited, put in a job object that caps
// its memory, lets it start no program and ends it with the program, then resumed. It rebuilds
// the job from the description the program sends first over their pipe.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <windows.h>

#include "script/engine_limits.h"
#include "script/job_words.h"
#include "script/isolation/child_start.h"
#include "script/isolation/job_description.h"
#include "script/isolation/supervisor.h"

namespace script {

namespace {

// The child now running, for a program that ends on a console's close or break (nullptr: none):
// a handle of its own, closed by whoever takes it out, so that the console's thread never uses
// one the job's thread has closed.
std::atomic<HANDLE> runningChild{nullptr};

// Children stopped while a read of the reader held them, not yet gone, with their job objects:
// closing one would end the child, which is what the program's end does.
struct LeftBehind {
    HANDLE process;
    HANDLE job;
};
std::mutex leftBehindMutex;
std::vector<LeftBehind> leftBehind;

constexpr DWORD kPipeBufferBytes = 64 * 1024;
constexpr UINT kStoppedStatus = 1;
// How long endScriptChildNow waits for the child it stopped.
constexpr DWORD kEndWaitMs = 500;
// Beyond the engine's budget: the run-times, Qt's core and the engine's stack.
constexpr size_t kMemoryMargin = size_t{128} << 20;
constexpr const wchar_t* kHostProgram = L"cartovex-script-host.exe";

class HostedChild final : public isolation::ChildProcess {
public:
    HostedChild(HANDLE pipe, HANDLE process, HANDLE job)
        : pipe_(pipe),
          process_(process),
          job_(job),
          readEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          writeEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          readBuffer_(kPipeBufferBytes)
    {
        HANDLE own = nullptr;
        if (DuplicateHandle(GetCurrentProcess(), process, GetCurrentProcess(), &own, 0, FALSE, DUPLICATE_SAME_ACCESS))
            runningChild.store(own);
        running_ = own;
    }
    ~HostedChild() override
    {
        if (readPending_) {
            DWORD got = 0;
            CancelIoEx(pipe_, &readOverlapped_);
            GetOverlappedResult(pipe_, &readOverlapped_, &got, TRUE);
        }
        release();
        CloseHandle(pipe_);
        for (HANDLE handle : {readEvent_, writeEvent_, process_, job_}) {
            if (handle)
                CloseHandle(handle);
        }
    }
    HostedChild(const HostedChild&) = delete;
    HostedChild& operator=(const HostedChild&) = delete;

    bool usable() const { return readEvent_ && writeEvent_; }

    Input waitForInput(int milliseconds) override
    {
        if (!stash_.empty() || closed_ || failed_)
            return Input::Ready;
        startRead();
        if (!readPending_)
            return Input::Ready;
        const DWORD waited = WaitForSingleObject(readEvent_, static_cast<DWORD>(milliseconds));
        if (waited == WAIT_TIMEOUT)
            return Input::None;
        if (waited != WAIT_OBJECT_0)
            return Input::Failed;
        finishRead();
        return Input::Ready;
    }
    int64_t receive(void* data, size_t size) override
    {
        while (stash_.empty()) {
            if (closed_)
                return 0;
            if (failed_)
                return -1;
            startRead();
            if (readPending_) {
                if (WaitForSingleObject(readEvent_, INFINITE) != WAIT_OBJECT_0)
                    return -1;
                finishRead();
            }
        }
        const size_t count = std::min(size, stash_.size());
        std::memcpy(data, stash_.data(), count);
        stash_.erase(stash_.begin(), stash_.begin() + static_cast<std::ptrdiff_t>(count));
        return static_cast<int64_t>(count);
    }
    bool send(const void* data, size_t size) override
    {
        const auto* at = static_cast<const uint8_t*>(data);
        while (size > 0) {
            OVERLAPPED written{};
            written.hEvent = writeEvent_;
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
            DWORD put = 0;
            if (!WriteFile(pipe_, at, chunk, nullptr, &written) && GetLastError() != ERROR_IO_PENDING)
                return false;
            if (!GetOverlappedResult(pipe_, &written, &put, TRUE) || put == 0)
                return false;
            at += put;
            size -= put;
        }
        return true;
    }
    void stop() override { TerminateProcess(process_, kStoppedStatus); }
    void release() override
    {
        HANDLE expected = running_;
        if (expected && runningChild.compare_exchange_strong(expected, nullptr))
            CloseHandle(running_);
        running_ = nullptr;
    }
    bool goneWithin(int milliseconds) override
    {
        return WaitForSingleObject(process_, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
    }
    bool reapedClean() override
    {
        DWORD status = kStoppedStatus;
        return WaitForSingleObject(process_, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process_, &status)
               && status == 0;
    }
    void leaveBehind() override
    {
        std::lock_guard<std::mutex> lock(leftBehindMutex);
        leftBehind.push_back({process_, job_});
        process_ = nullptr;
        job_ = nullptr;
    }

private:
    // Starts a read unless one is under way or the pipe has ended; it completes on readEvent_.
    void startRead()
    {
        if (readPending_ || closed_ || failed_)
            return;
        readOverlapped_ = OVERLAPPED{};
        readOverlapped_.hEvent = readEvent_;
        if (ReadFile(pipe_, readBuffer_.data(), static_cast<DWORD>(readBuffer_.size()), nullptr, &readOverlapped_)
            || GetLastError() == ERROR_IO_PENDING)
            readPending_ = true;
        else
            noteEnd(GetLastError());
    }
    void finishRead()
    {
        DWORD got = 0;
        readPending_ = false;
        if (GetOverlappedResult(pipe_, &readOverlapped_, &got, FALSE))
            stash_.insert(stash_.end(), readBuffer_.begin(), readBuffer_.begin() + got);
        else
            noteEnd(GetLastError());
    }
    void noteEnd(DWORD error)
    {
        if (error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED)
            closed_ = true;
        else
            failed_ = true;
    }

    HANDLE pipe_;
    HANDLE process_;
    HANDLE running_ = nullptr;  // this child's handle in runningChild, until taken out
    HANDLE job_;
    HANDLE readEvent_;
    HANDLE writeEvent_;
    OVERLAPPED readOverlapped_{};
    bool readPending_ = false;
    bool closed_ = false;
    bool failed_ = false;
    std::vector<uint8_t> readBuffer_;
    std::vector<uint8_t> stash_;
};

// The host program, beside this program's own executable.
std::wstring hostProgram()
{
    std::vector<wchar_t> path(32768);
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size())
        return {};
    std::wstring folder(path.data(), length);
    const size_t cut = folder.find_last_of(L"\\/");
    folder.erase(cut == std::wstring::npos ? 0 : cut + 1);
    return folder + kHostProgram;
}

// The program's end of a pipe no other process can have opened first; its other end, inheritable,
// in *client.
HANDLE makePipe(HANDLE* client)
{
    static std::atomic<unsigned> made{0};
    const std::wstring name = L"\\\\.\\pipe\\cartovex-script-" + std::to_wstring(GetCurrentProcessId()) + L"-"
                              + std::to_wstring(made.fetch_add(1)) + L"-" + std::to_wstring(GetTickCount64());
    const HANDLE server = CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, kPipeBufferBytes,
        kPipeBufferBytes, 0, nullptr);
    if (server == INVALID_HANDLE_VALUE)
        return nullptr;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    *client = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr);
    if (*client == INVALID_HANDLE_VALUE) {
        CloseHandle(server);
        return nullptr;
    }
    return server;
}

// The process, suspended, inheriting the two handles alone.
bool createSuspended(const std::wstring& program, HANDLE client, HANDLE mapping, PROCESS_INFORMATION* started)
{
    SIZE_T listSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
    std::vector<uint8_t> listBytes(listSize);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listBytes.data());
    if (!InitializeProcThreadAttributeList(list, 1, 0, &listSize))
        return false;
    HANDLE inherited[2] = {client, mapping};
    bool ok = UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited,
                                        nullptr, nullptr);
    if (ok) {
        STARTUPINFOEXW info{};
        info.StartupInfo.cb = sizeof info;
        info.lpAttributeList = list;
        std::wstring commandLine = L"\"" + program + L"\" --pipe "
                                   + std::to_wstring(reinterpret_cast<uintptr_t>(client)) + L" --mapping "
                                   + std::to_wstring(reinterpret_cast<uintptr_t>(mapping));
        ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                            CREATE_SUSPENDED | EXTENDED_STARTUPINFO_PRESENT | CREATE_NO_WINDOW, nullptr, nullptr,
                            &info.StartupInfo, started);
    }
    DeleteProcThreadAttributeList(list);
    return ok;
}

// A job object that holds the child: it dies with the program (the last handle to the job goes
// with it), its memory is capped and it starts no other process.
HANDLE holdInJob(HANDLE process, size_t length)
{
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_PROCESS_MEMORY
                                              | JOB_OBJECT_LIMIT_ACTIVE_PROCESS
                                              | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    limits.BasicLimitInformation.ActiveProcessLimit = 1;
    limits.ProcessMemoryLimit = kScriptMemoryBudget + kMemoryMargin + length;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)
        || !AssignProcessToJobObject(job, process)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

} // namespace

void endScriptChildNow()
{
    const HANDLE child = runningChild.exchange(nullptr);
    if (!child)
        return;
    TerminateProcess(child, kStoppedStatus);
    WaitForSingleObject(child, kEndWaitMs);
    CloseHandle(child);
}

namespace isolation {

void reapLeftBehind()
{
    std::lock_guard<std::mutex> lock(leftBehindMutex);
    std::vector<LeftBehind> kept;
    for (const LeftBehind& child : leftBehind) {
        if (WaitForSingleObject(child.process, 0) == WAIT_OBJECT_0) {
            CloseHandle(child.process);
            CloseHandle(child.job);
        } else {
            kept.push_back(child);
        }
    }
    leftBehind.swap(kept);
}

SharedMemory::SharedMemory(size_t size)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const uint64_t wide = size;
    const HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, &inherited, PAGE_READWRITE,
                                              static_cast<DWORD>(wide >> 32), static_cast<DWORD>(wide), nullptr);
    if (!mapping)
        return;
    void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
    if (!view) {
        CloseHandle(mapping);
        return;
    }
    data_ = static_cast<uint8_t*>(view);
    size_ = size;
    handle_ = mapping;
}

SharedMemory::~SharedMemory()
{
    if (data_)
        UnmapViewOfFile(data_);
    if (handle_)
        CloseHandle(handle_);
}

size_t pageSize()
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.dwPageSize > 0 ? system.dwPageSize : 4096;
}

namespace {

// One start of the host: nullptr when any step of it failed, with nothing of it left running.
std::unique_ptr<ChildProcess> startOnce(ScriptJob* job, const std::wstring& program, SharedMemory& memory,
                                        size_t length)
{
    HANDLE client = nullptr;
    const HANDLE server = makePipe(&client);
    if (!server)
        return nullptr;
    PROCESS_INFORMATION started{};
    const bool created = createSuspended(program, client, static_cast<HANDLE>(memory.handle()), &started);
    CloseHandle(client);
    if (!created) {
        CloseHandle(server);
        return nullptr;
    }
    const HANDLE jobObject = holdInJob(started.hProcess, length);
    if (!jobObject) {
        TerminateProcess(started.hProcess, kStoppedStatus);
        for (HANDLE handle : {started.hThread, started.hProcess, server})
            CloseHandle(handle);
        return nullptr;
    }
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    auto child = std::make_unique<HostedChild>(server, started.hProcess, jobObject);
    const std::vector<uint8_t> description = encodeJobDescription(describeJob(*job));
    const auto size = static_cast<uint32_t>(description.size());
    if (!child->usable() || !child->send(&size, sizeof size) || !child->send(description.data(), description.size())) {
        child->stop();
        child->reapedClean();
        return nullptr;
    }
    return child;
}

// A start that fails is tried again: a busy system refuses a new process or pipe now and then, and
// nothing of the job has run yet.
constexpr int kStartAttempts = 3;
constexpr DWORD kStartRetryMs = 100;

} // namespace

// The host runs the job-script phase, the only one there is; phase names it for the fork of Linux.
std::unique_ptr<ChildProcess> startChild(ScriptJob* job, ScriptPhase, SharedMemory& memory, size_t length)
{
    const std::wstring program = hostProgram();
    if (program.empty())
        return nullptr;
    if (GetFileAttributesW(program.c_str()) == INVALID_FILE_ATTRIBUTES) {
        job->log(JobWords::tr("The script host %1 is missing beside the program; install the program again.")
                     .arg(QString::fromWCharArray(kHostProgram)));
        return nullptr;
    }
    for (int attempt = 1;; ++attempt) {
        if (std::unique_ptr<ChildProcess> child = startOnce(job, program, memory, length))
            return child;
        if (attempt == kStartAttempts)
            return nullptr;
        Sleep(kStartRetryMs);
    }
}

} // namespace isolation

} // namespace script
