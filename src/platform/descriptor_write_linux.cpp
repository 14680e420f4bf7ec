#include "platform/descriptor_write.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool writeAllToDescriptor(int fd, const void* data, size_t length)
{
    const char* at = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t written = ::write(fd, at, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        at += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace platform
