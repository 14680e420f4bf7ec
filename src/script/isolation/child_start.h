// Making a script child, one file per system (script_process_linux.cpp, script_process_win32.cpp):
// the memory it shares with the program, and the process itself, ready to be supervised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "script/isolation/child_process.h"
#include "script/isolation/wire.h"
#include "script/script_job.h"

namespace script::isolation {

// Memory the program and its child both map, zero at first; data() is nullptr when there is none.
class SharedMemory {
public:
    explicit SharedMemory(size_t size);
    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    // What the child is handed to map it (Windows: the mapping's handle).
    void* handle() const { return handle_; }

private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    void* handle_ = nullptr;
};

size_t pageSize();
// Where the job's buffer starts in the shared memory: on the first page behind the SharedState.
inline size_t bufferOffset()
{
    const size_t page = pageSize();
    return (sizeof(SharedState) + page - 1) / page * page;
}

// Starts the child that runs phase(job) over the shared memory (its SharedState built, its buffer
// of length bytes filled); nullptr when it could not be started.
std::unique_ptr<ChildProcess> startChild(ScriptJob* job, ScriptPhase phase, SharedMemory& memory, size_t length);

} // namespace script::isolation
