#include "session/stream_write.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include "platform/descriptor_write.h"

namespace {

bool writeThenSync(int fd, const QByteArray& bytes, int* error)
{
    if (!platform::writeAllToDescriptor(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        *error = errno;
        return false;
    }
    // A redirect to a file: the disk may only refuse the bytes when they are flushed.
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

} // namespace

bool writeStream(int fd, const QByteArray& bytes, QString* reason)
{
    // SIGPIPE is held back for this thread while it writes, and one it raised is taken away
    // unseen; one that was pending before is left as it was.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;

    int error = 0;
    const bool written = writeThenSync(fd, bytes, &error);

    if (!wasPending && error == EPIPE) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!written)
        *reason = qt_error_string(error);
    return written;
}
