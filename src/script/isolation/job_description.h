// The job as a script process that is no copy of the program rebuilds it: what the phase asks of
// its job, the cursors it starts from, whether a write guard applies, whether the job asks
// readEnough, and the device link's state (device/link_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/script_job.h"

namespace script::isolation {

struct JobDescription {
    Operation operation = Operation::DumpRom;
    std::string scriptPath;  // UTF-8
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    uint32_t probeCrc = 0;
    int32_t length = 0;
    int32_t position = 0;
    int32_t chrOffset = 0;
    bool dumpsPrg = true;
    bool guarded = false;
    bool lowWritesAllowed = false;
    bool asksReadEnough = false;
    std::string linkState;  // device::encodeLinkState
    std::string translation;  // the program's translation file (UTF-8), or empty
};

// The job and this process's device link now.
JobDescription describeJob(ScriptJob& job);

std::vector<uint8_t> encodeJobDescription(const JobDescription& description);
// false for bytes cut short or with anything behind the description, or an unknown operation.
bool decodeJobDescription(const uint8_t* bytes, size_t size, JobDescription* description);

} // namespace script::isolation
