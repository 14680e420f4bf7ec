#include "jobs/result_replace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include "jobs/result_target.h"
#include "platform/descriptor_write.h"

namespace {

constexpr int kNameMax = 255;
constexpr int kSuffixLength = 7;  // '.' and six random letters

// A fresh name beside the target, created here and nowhere else.
int createBeside(const ResultTarget& target, mode_t mode, QByteArray* name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray stem = target.name().left(kNameMax - kSuffixLength);
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kSuffixLength - 1];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return -1;
        *name = stem + '.';
        for (unsigned char r : random)
            *name += letters[r % (sizeof letters - 1)];
        const int fd = ::openat(target.folder(), name->constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int syncRetrying(int fd)
{
    int result;
    while ((result = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    return result;
}

// The replacement takes the place of the earlier file in every respect the user set.
bool takeOwnerAndMode(int fd, const struct stat& earlier)
{
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != earlier.st_uid || now.st_gid != earlier.st_gid)
        && ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
        return false;
    // After fchown, which clears the set-id bits.
    return ::fchmod(fd, earlier.st_mode & 07777) == 0;
}

} // namespace

Replacement replaceTarget(const ResultTarget& target, const uint8_t* data, size_t length, QString* error)
{
    // Private while it is written when it replaces a file; a new one gets 0666 less the umask.
    QByteArray temporary;
    const int fd = createBeside(target, target.exists() ? 0600 : 0666, &temporary);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return Replacement::Failed;
    }
    bool written = platform::writeAllToDescriptor(fd, data, length)
                   && (!target.exists() || takeOwnerAndMode(fd, target.status())) && syncRetrying(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    const int folder = target.folder();
    if (written && ::renameat(folder, temporary.constData(), folder, target.name().constData()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlinkat(folder, temporary.constData(), 0);
        *error = qt_error_string(failure);
        return Replacement::Failed;
    }
    // A folder we may not read cannot be synced and is left to the system.
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0 && errno == EACCES)
        return Replacement::Done;
    const bool synced = readable >= 0 && syncRetrying(readable) == 0;
    failure = errno;
    if (readable >= 0)
        ::close(readable);
    if (synced)
        return Replacement::Done;
    *error = qt_error_string(failure);
    return Replacement::NotDurable;
}
