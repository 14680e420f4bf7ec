// What the script child's side asks of its system: the channel to the program, and the end of the
// process (one file per system), and what both systems' children share (child_side.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/volumes.h"
#include "script/isolation/wire.h"
#include "script/script_job.h"

namespace script::isolation {

// The whole of it, or false.
bool childSendBytes(const void* data, size_t size);
bool childReceiveBytes(void* data, size_t size);
// A read's answer: the result, then as many bytes as it says, at most count, into destination.
// Ends the process when the program cannot be heard or says more than it may.
int64_t childReceiveReadAnswer(uint8_t* destination, uint32_t count);
// Ends the process at once, flushing nothing.
[[noreturn]] void endChild(int status);

// A reader served in the program's memory, as the child sees it: every file operation is carried
// out by the program, where the reader's state lives.
std::shared_ptr<platform::VirtualVolume> forwardingVolume();
// Asks the program the job's readEnough question on the shared buffer's first count bytes.
bool programSaysReadEnough(int32_t count);

// Runs phase over the job in the shared memory, with the engine limits armed and confined to the
// script's folder and confineTo's files (nullptr: the program carries out the reader's
// accesses); tells the program how it ended, and ends the process.
[[noreturn]] void runPhaseInChild(ScriptJob& job, ScriptPhase phase, SharedState* shared, uint8_t* buffer,
                                  const platform::Drive* confineTo);

} // namespace script::isolation
