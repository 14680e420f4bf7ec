#include "script/script_process.h"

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

bool runIsolated(ScriptJob* job, ScriptPhase phase)
{
    isolation::reapLeftBehind();
    const size_t length = job->length() > 0 ? static_cast<size_t>(job->length()) : 0;
    const size_t mapped = sizeof(isolation::SharedState) + length;
    void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        job->log(JobWords::tr("dump core script error\n"));
        return false;
    }
    auto* shared = new (memory) isolation::SharedState;
    uint8_t* buffer = static_cast<uint8_t*>(memory) + sizeof(isolation::SharedState);
    shared->position = job->position();
    shared->chrOffset = job->chrOffset();
    shared->jobCancel = job->cancelRequested() ? 1 : 0;
    shared->linkCancel = device::cancelRaised() ? 1 : 0;
    if (length)
        std::memcpy(buffer, job->buffer(), length);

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
