// The script child on Linux: a process made by fork, which holds a copy of the job and of the
// device link, and talks to the program over a socket pair.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <vector>

#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/child_access.h"
#include "script/isolation/child_side.h"
#include "script/isolation/child_start.h"
#include "script/isolation/supervisor.h"

namespace script {

namespace {

// The child now running, for a program that ends on a signal (0: none). Cleared before the child
// is reaped, so that its number, once free for another process, is never signalled.
std::atomic<pid_t> runningChild{0};

// Children killed while a read of the reader held them, not yet gone.
std::mutex leftBehindMutex;
std::vector<pid_t> leftBehind;

class ForkedChild final : public isolation::ChildProcess {
public:
    ForkedChild(int socket, pid_t child) : socket_(socket), child_(child) { runningChild.store(child); }
    ~ForkedChild() override { close(socket_); }

    Input waitForInput(int milliseconds) override
    {
        pollfd waiting{socket_, POLLIN, 0};
        const int ready = poll(&waiting, 1, milliseconds);
        if (ready > 0)
            return Input::Ready;
        return ready == 0 || errno == EINTR ? Input::None : Input::Failed;
    }
    int64_t receive(void* data, size_t size) override
    {
        ssize_t got;
        do
            got = recv(socket_, data, size, 0);
        while (got < 0 && errno == EINTR);
        return got;
    }
    bool send(const void* data, size_t size) override { return isolation::sendAll(socket_, data, size); }
    void stop() override { kill(child_, SIGKILL); }
    void release() override
    {
        pid_t expected = child_;
        runningChild.compare_exchange_strong(expected, 0);
    }
    bool goneWithin(int milliseconds) override
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            const pid_t reaped = waitpid(child_, nullptr, WNOHANG);
            if (reaped == child_ || (reaped < 0 && errno != EINTR))
                return true;
            if (std::chrono::steady_clock::now() >= until)
                return false;
            poll(nullptr, 0, 10);
        }
    }
    bool reapedClean() override
    {
        // Already reaped by a signal's ending, it counts as killed.
        int status = SIGKILL;
        while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    void leaveBehind() override
    {
        std::lock_guard<std::mutex> lock(leftBehindMutex);
        leftBehind.push_back(child_);
    }

private:
    int socket_;
    pid_t child_;
};

} // namespace

void endScriptChildNow()
{
    const pid_t child = runningChild.exchange(0);
    if (child <= 0)
        return;
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

namespace isolation {

void reapLeftBehind()
{
    std::lock_guard<std::mutex> lock(leftBehindMutex);
    leftBehind.erase(std::remove_if(leftBehind.begin(), leftBehind.end(),
                                    [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; }),
                     leftBehind.end());
}

SharedMemory::SharedMemory(size_t size)
{
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    data_ = static_cast<uint8_t*>(memory);
    size_ = size;
}

SharedMemory::~SharedMemory()
{
    if (data_)
        munmap(data_, size_);
}

size_t pageSize()
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? static_cast<size_t>(pageSize) : 4096;
}

std::unique_ptr<ChildProcess> startChild(ScriptJob* job, ScriptPhase phase, SharedMemory& memory, size_t length)
{
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return nullptr;
    auto* shared = reinterpret_cast<SharedState*>(memory.data());
    uint8_t* buffer = memory.data() + bufferOffset();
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
        runChild(job, phase, sockets[1], shared, length ? buffer : nullptr, program);
    }
    close(sockets[1]);
    if (child < 0) {
        close(sockets[0]);
        return nullptr;
    }
    return std::make_unique<ForkedChild>(sockets[0], child);
}

} // namespace isolation

} // namespace script
