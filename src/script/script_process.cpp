#include "script/script_process.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include "device/child_access.h"
#include "device/device_link.h"
#include "script/isolation/child_side.h"
#include "script/isolation/supervisor.h"
#include "script/isolation/wire.h"
#include "script/job_words.h"

namespace script {
namespace {

bool allZero(const uint8_t* bytes, size_t count)
{
    return count == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, count - 1) == 0);
}

// The mapping starts out zero: only the pages of the job's buffer that hold something are copied,
// so that an empty buffer (a dump's) costs the program no page of the mapping.
void copyHeldPages(uint8_t* to, const uint8_t* from, size_t length, size_t page)
{
    for (size_t at = 0; at < length; at += page) {
        const size_t count = std::min(page, length - at);
        if (!allZero(from + at, count))
            std::memcpy(to + at, from + at, count);
    }
}

} // namespace

bool runIsolated(ScriptJob* job, ScriptPhase phase)
{
    isolation::reapLeftBehind();
    const size_t length = job->length() > 0 ? static_cast<size_t>(job->length()) : 0;
    // The buffer starts on a page of its own: madvise takes page-aligned addresses only.
    const long pageSize = sysconf(_SC_PAGESIZE);
    const size_t page = pageSize > 0 ? static_cast<size_t>(pageSize) : 4096;
    const size_t bufferAt = (sizeof(isolation::SharedState) + page - 1) / page * page;
    const size_t mapped = bufferAt + length;
    void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        job->log(JobWords::tr("dump core script error\n"));
        return false;
    }
    auto* shared = new (memory) isolation::SharedState;
    uint8_t* buffer = static_cast<uint8_t*>(memory) + bufferAt;
    shared->position = job->position();
    shared->chrOffset = job->chrOffset();
    shared->jobCancel = job->cancelRequested() ? 1 : 0;
    shared->linkCancel = device::cancelRaised() ? 1 : 0;
    if (length)
        copyHeldPages(buffer, job->buffer(), length, page);

    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        munmap(memory, mapped);
        job->log(JobWords::tr("dump core script error\n"));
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
        isolation::runChild(job, phase, sockets[1], shared, length ? buffer : nullptr, program);
    }
    close(sockets[1]);
    isolation::Ending ending = isolation::Ending::Fault;
    bool result = false;
    if (child > 0)
        ending = isolation::superviseChild(job, sockets[0], shared, child, &result);
    close(sockets[0]);

    job->position() = shared->position;
    job->chrOffset() = shared->chrOffset;
    if (const int32_t refused = shared->refusedWrites.load())
        job->writesRefused(refused);
    if (length)
        std::memcpy(job->buffer(), buffer, length);
    const bool loaded = shared->loaded != 0;
    const auto childFault = static_cast<device::LinkFault>(shared->linkFault.load());
    if (childFault != device::LinkFault::None && device::linkFault() == device::LinkFault::None)
        device::recordLinkFault(childFault);
    shared->~SharedState();
    munmap(memory, mapped);

    if (child < 0) {
        job->log(JobWords::tr("dump core script error\n"));
        return false;
    }
    isolation::logEnding(job, ending);
    using isolation::Ending;
    if (ending != Ending::Finished && ending != Ending::Cancelled && ending != Ending::ReaderSilent
        && ending != Ending::ReaderSilentOnCancel && !loaded)
        job->log(JobWords::tr("dump core script error\n"));
    return ending == Ending::Finished && result;
}

} // namespace script
