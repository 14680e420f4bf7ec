/*
 * Carries a job's state into a child process through shared memory and back again. runIsolated
 * copies the cursors, cancel flags and buffer in, starts and supervises the child, then copies the
 * results out and turns the ending into log lines and a bool. The copy back happens whatever the
 * ending, so partial data from a stopped script still reaches the job.
 */
#include "script/script_process.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "device/device_link.h"
#include "script/isolation/child_start.h"
#include "script/isolation/supervisor.h"
#include "script/isolation/wire.h"
#include "script/job_words.h"

namespace script {
namespace {

bool allZero(const uint8_t* bytes, size_t count)
{
    // Comparing the block with itself shifted by one byte makes each byte equal the one before it,
    // so a zero first byte proves the rest; the count test keeps bytes[0] in range.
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

QString translationFile;

} // namespace

void setScriptTranslation(const QString& file)
{
    translationFile = file;
}

QString scriptTranslation()
{
    return translationFile;
}

bool runIsolated(ScriptJob* job, ScriptPhase phase)
{
    isolation::reapLeftBehind();
    // A negative length counts as zero: the mapping then has no buffer bytes and the supervisor
    // gets nullptr.
    const size_t length = job->length() > 0 ? static_cast<size_t>(job->length()) : 0;
    // The buffer starts on a page of its own: the child maps it whole, page-aligned.
    const size_t bufferAt = isolation::bufferOffset();
    isolation::SharedMemory memory(bufferAt + length);
    if (!memory.data()) {
        job->log(JobWords::tr("dump core script error\n"));
        return false;
    }
    auto* shared = new (memory.data()) isolation::SharedState;
    uint8_t* buffer = memory.data() + bufferAt;
    shared->position = job->position();
    shared->chrOffset = job->chrOffset();
    shared->jobCancel = job->cancelRequested() ? 1 : 0;
    shared->linkCancel = device::cancelRaised() ? 1 : 0;
    if (length)
        copyHeldPages(buffer, job->buffer(), length, isolation::pageSize());

    std::unique_ptr<isolation::ChildProcess> child = isolation::startChild(job, phase, memory, length);
    const bool started = child != nullptr;
    isolation::Ending ending = isolation::Ending::Fault;
    bool result = false;
    if (child)
        ending = isolation::superviseChild(job, *child, shared, length ? buffer : nullptr, length, &result);
    child.reset();

    job->position() = shared->position;
    job->chrOffset() = shared->chrOffset;
    if (const int32_t refused = shared->refusedWrites.load())
        job->writesRefused(refused);
    if (length)
        std::memcpy(job->buffer(), buffer, length);
    // Read out now, because the shared state is destroyed before the log lines are chosen.
    const bool loaded = shared->loaded != 0;
    const auto childFault = static_cast<device::LinkFault>(shared->linkFault.load());
    // A fault the program's own link already holds wins over the child's.
    if (childFault != device::LinkFault::None && device::linkFault() == device::LinkFault::None)
        device::recordLinkFault(childFault);
    shared->~SharedState();

    if (!started) {
        job->log(JobWords::tr("dump core script error\n"));
        return false;
    }
    isolation::logEnding(job, ending);
    using isolation::Ending;
    // A cancel or a silent reader is not a load failure, so only other unfinished endings before
    // the script loaded add this line.
    if (ending != Ending::Finished && ending != Ending::Cancelled && ending != Ending::ReaderSilent
        && ending != Ending::ReaderSilentOnCancel && !loaded)
        job->log(JobWords::tr("dump core script error\n"));
    return ending == Ending::Finished && result;
}

} // namespace script
