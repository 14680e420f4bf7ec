// Writing a whole buffer to an open descriptor, the one loop every writer of ours needs.
#pragma once

#include <cstddef>

namespace platform {

// Writes all length bytes, going on after short writes and interrupted calls. false when a write
// fails (errno says why; EIO for a write that took nothing).
bool writeAllToDescriptor(int fd, const void* data, size_t length);

} // namespace platform
