#include "platform/volume_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

VolumeLockResult lockVolume(const Drive& drive, int* handle)
{
    *handle = -1;
    if (drive.volume)
        return VolumeLockResult::Held;  // nothing outside this process can reach it
    if (drive.rootFolder.empty())
        return VolumeLockResult::Unavailable;
    // Every program that reads the reader's folder can open it, and the hold is on the volume's
    // own inode: there is no lock file for anyone to plant, remove or leave lying about.
    const int fd = ::open(drive.rootFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return VolumeLockResult::Unavailable;
    struct stat root;
    if (::fstat(fd, &root) != 0 || !S_ISDIR(root.st_mode)) {
        ::close(fd);
        return VolumeLockResult::Unavailable;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? VolumeLockResult::Busy : VolumeLockResult::Unavailable;
    }
    *handle = fd;
    return VolumeLockResult::Held;
}

void unlockVolume(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

void closeInheritedVolumeLock(int handle)
{
    // Never LOCK_UN: the child shares the parent's open file, and unlocking it would release the
    // parent's hold too. Closing one copy of several releases nothing.
    if (handle >= 0)
        ::close(handle);
}

} // namespace platform
