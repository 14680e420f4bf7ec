#include "session/plain_file_read.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "session/plain_read_steps.h"

namespace {

ReadSome fromDescriptor(int fd)
{
    return [fd](char* at, int64_t room, QString* reason) -> int64_t {
        for (;;) {
            const ssize_t got = ::read(fd, at, static_cast<size_t>(room));
            if (got >= 0)
                return got;
            if (errno == EINTR)
                continue;
            // A stream left non-blocking by whoever handed it over: wait for it rather than fail.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd ready{fd, POLLIN, 0};
                if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                    continue;
            }
            *reason = qt_error_string(errno);
            return -1;
        }
    };
}

} // namespace

PlainRead readPlainFile(const QString& path, int64_t largest, QByteArray* text, QString* reason)
{
    text->clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // Judged before the open, so that no device is opened at all (a symbolic link is followed, as
    // the write that replaces the file follows it).
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return PlainRead::Missing;
        *reason = qt_error_string(errno);
        return PlainRead::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = notRegularReason();
        return PlainRead::Refused;
    }
    // O_NONBLOCK: a FIFO put there since the check must not block the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return PlainRead::Missing;
        *reason = qt_error_string(errno);
        return PlainRead::Refused;
    }
    PlainRead result = PlainRead::Read;
    if (::fstat(fd, &st) != 0) {
        *reason = qt_error_string(errno);
        result = PlainRead::Refused;
    } else if (!S_ISREG(st.st_mode)) {
        *reason = notRegularReason();
        result = PlainRead::Refused;
    } else if (st.st_size > largest) {
        *reason = tooLargeReason(largest);
        result = PlainRead::Refused;
    } else {
        // The size may change while we read: read to the end, but never past the limit.
        result = readToEnd(fromDescriptor(fd), st.st_size, largest, text, reason);
    }
    ::close(fd);
    return result;
}

PlainRead readPlainStream(int fd, int64_t largest, QByteArray* text, QString* reason)
{
    text->clear();
    return readToEnd(fromDescriptor(fd), 0, largest, text, reason);
}
