#include "session/plain_file_read.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "session/text_contexts.h"

namespace {

QString notRegular()
{
    return LearnedDatabaseTexts::tr("it is not a regular file");
}

QString tooLarge(int64_t largest)
{
    return LearnedDatabaseTexts::tr("it is larger than %1 MB").arg(largest / (1024 * 1024));
}

// Reads fd to its end into text, starting with room for expected bytes, refusing at more than largest.
PlainRead readToEnd(int fd, int64_t expected, int64_t largest, QByteArray* text, QString* reason)
{
    text->resize(static_cast<int>(std::min(expected, largest + 1)));
    int64_t have = 0;
    for (;;) {
        if (have == text->size()) {
            if (have > largest) {
                *reason = tooLarge(largest);
                return PlainRead::Refused;
            }
            text->resize(static_cast<int>(std::min<int64_t>(have + 65536, largest + 1)));
        }
        const ssize_t got = ::read(fd, text->data() + have, static_cast<size_t>(text->size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        // A stream left non-blocking by whoever handed it over: wait for it rather than fail.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        if (got < 0) {
            *reason = qt_error_string(errno);
            return PlainRead::Refused;
        }
        if (got == 0)
            break;
        have += got;
    }
    text->resize(static_cast<int>(have));
    return PlainRead::Read;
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
        *reason = notRegular();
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
        *reason = notRegular();
        result = PlainRead::Refused;
    } else if (st.st_size > largest) {
        *reason = tooLarge(largest);
        result = PlainRead::Refused;
    } else {
        // The size may change while we read: read to the end, but never past the limit.
        result = readToEnd(fd, st.st_size, largest, text, reason);
    }
    ::close(fd);
    if (result != PlainRead::Read)
        text->clear();
    return result;
}

PlainRead readPlainStream(int fd, int64_t largest, QByteArray* text, QString* reason)
{
    text->clear();
    const PlainRead result = readToEnd(fd, 0, largest, text, reason);
    if (result != PlainRead::Read)
        text->clear();
    return result;
}
