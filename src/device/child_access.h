// What only the script phase's isolation uses: the child's mark of an access under way, its copy
// of the reader's hold, and the program's accesses carried out on the child's behalf.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace device {

// While set, it holds 1 for as long as a device access (opening one of the reader's files, the
// transfer and the close) is under way: a watcher elsewhere tells a reader that stopped answering
// from a job that stopped asking. nullptr clears it.
void setAccessMark(std::atomic<int32_t>* mark);

// Opens a file of the reader's drive (a path such as devicePath gives) the way every device
// access does: only on the reader's volume, and not at all once the job is cancelled; a refusal
// is recorded as the link's fault. For accesses carried out on behalf of another process.
platform::File* openOnReader(const std::string& path, platform::OpenMode mode);

// In a child made by fork: lets go of the child's copy of the hold, which stays the parent's
// alone, so that the child never keeps the reader held after the parent has ended.
void closeInheritedReaderLock();

} // namespace device
