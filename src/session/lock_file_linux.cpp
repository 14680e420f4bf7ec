#include "session/lock_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

LockFileOpen openLockFile(const QString& path, intptr_t* handle, QString* reason)
{
    // O_NOFOLLOW and the type check keep a link or a FIFO planted there from being opened or
    // hanging us.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return LockFileOpen::Failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return LockFileOpen::NotRegular;
    }
    *handle = fd;
    return LockFileOpen::Opened;
}

LockFileTry tryLockFile(intptr_t handle, QString* reason)
{
    if (::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) == 0)
        return LockFileTry::Taken;
    if (errno == EWOULDBLOCK || errno == EINTR)
        return LockFileTry::Busy;
    *reason = qt_error_string(errno);
    return LockFileTry::Failed;
}

void closeLockFile(intptr_t handle)
{
    // Closing the only descriptor of the open file releases the flock.
    ::close(static_cast<int>(handle));
}
