/*
 * Carries a job across to a script process that shares none of the program's objects: a snapshot
 * is taken of the job and the device link, flattened to bytes, and rebuilt at the other end.
 * Encoder and decoder hold the same field order by hand, with no tags in between, so a field added
 * to one must be added to the other at the same place.
 */
#include "script/isolation/job_description.h"

#include <utility>

#include "device/link_state.h"
#include "script/script_process.h"
#include "script/isolation/wire.h"
#include "script/write_guard.h"

namespace script::isolation {

JobDescription describeJob(ScriptJob& job)
{
    JobDescription description;
    description.operation = job.operation();
    description.scriptPath = job.scriptPath().toUtf8().toStdString();
    description.prgSize = job.prgSize();
    description.chrSize = job.chrSize();
    description.probeCrc = job.probeCrc();
    description.length = job.length();
    description.position = job.position();
    description.chrOffset = job.chrOffset();
    description.dumpsPrg = job.dumpsPrg();
    // Only the guard's presence and this one flag travel; the child builds a fresh WriteGuard from
    // them, or has none.
    if (const WriteGuard* guard = job.writeGuard()) {
        description.guarded = true;
        description.lowWritesAllowed = guard->lowWritesAllowed();
    }
    description.asksReadEnough = job.asksReadEnough();
    description.linkState = device::encodeLinkState(device::exportLinkState());
    description.translation = scriptTranslation().toUtf8().toStdString();
    return description;
}

// The child refuses a description above 1 << 20 bytes, which bounds the texts put here.
std::vector<uint8_t> encodeJobDescription(const JobDescription& description)
{
    Message out;
    out.put(static_cast<uint8_t>(description.operation))
        .putText(description.scriptPath)
        .put(description.prgSize)
        .put(description.chrSize)
        .put(description.probeCrc)
        .put(description.length)
        .put(description.position)
        .put(description.chrOffset)
        .put(static_cast<uint8_t>(description.dumpsPrg))
        .put(static_cast<uint8_t>(description.guarded))
        .put(static_cast<uint8_t>(description.lowWritesAllowed))
        .put(static_cast<uint8_t>(description.asksReadEnough))
        .putText(description.linkState)
        .putText(description.translation);
    return out.bytes();
}

bool decodeJobDescription(const uint8_t* bytes, size_t size, JobDescription* description)
{
    MessageDecoder in(bytes, size);
    JobDescription got;
    const auto operation = in.get<uint8_t>();
    got.scriptPath = in.getText();
    got.prgSize = in.get<int32_t>();
    got.chrSize = in.get<int32_t>();
    got.probeCrc = in.get<uint32_t>();
    got.length = in.get<int32_t>();
    got.position = in.get<int32_t>();
    got.chrOffset = in.get<int32_t>();
    got.dumpsPrg = in.get<uint8_t>() != 0;
    got.guarded = in.get<uint8_t>() != 0;
    got.lowWritesAllowed = in.get<uint8_t>() != 0;
    got.asksReadEnough = in.get<uint8_t>() != 0;
    got.linkState = in.getText();
    got.translation = in.getText();
    // Reads are not checked one by one; running short shows only here. WriteRam is the highest
    // operation accepted, so one numbered above it needs this bound moved. A negative length must
    // not pass: as size_t, -1 would wrap the child's needed size to bufferOffset() - 1.
    if (!in.complete() || in.restSize() != 0 || operation > static_cast<uint8_t>(Operation::WriteRam)
        || got.length < 0)
        return false;
    // The caller's description is touched only once everything has passed.
    got.operation = static_cast<Operation>(operation);
    *description = std::move(got);
    return true;
}

} // namespace script::isolation
