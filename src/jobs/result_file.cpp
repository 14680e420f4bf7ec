#include "jobs/result_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include "jobs/printable_path.h"
#include "jobs/result_target.h"
#include "jobs/text_contexts.h"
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

bool saveResultFile(const QString& fileName, const uint8_t* data, int32_t length, QString* reason)
{
    // Judged afresh: the target may have changed while the job ran.
    const ResultTarget target(fileName);
    if (!target.problem().isEmpty()) {
        if (reason)
            *reason = target.problem();
        return false;
    }
    auto fail = [&](int error) {
        if (reason) {
            const QString shown = printablePath(fileName);
            const QString why = qt_error_string(error);
            *reason = target.exists()
                ? FamicomThreadTexts::tr("%1 cannot be written (%2); the earlier file is kept.").arg(shown, why)
                : FamicomThreadTexts::tr("%1 cannot be written: %2.").arg(shown, why);
        }
        return false;
    };
    // Private while it is written when it replaces a file; a new one gets 0666 less the umask.
    QByteArray temporary;
    const int fd = createBeside(target, target.exists() ? 0600 : 0666, &temporary);
    if (fd < 0)
        return fail(errno);
    bool written = platform::writeAllToDescriptor(fd, data, length > 0 ? static_cast<size_t>(length) : 0)
                   && (!target.exists() || takeOwnerAndMode(fd, target.status())) && syncRetrying(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    const int folder = target.folder();
    if (written && ::renameat(folder, temporary.constData(), folder, target.name().constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlinkat(folder, temporary.constData(), 0);
        return fail(error);
    }
    // Until the folder is on disk the rename may be lost; the file is in place, but not surely
    // kept, so the job does not call it a success. A folder we may not read cannot be synced and
    // is left to the system.
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0 && errno == EACCES)
        return true;
    const bool synced = readable >= 0 && syncRetrying(readable) == 0;
    error = errno;
    if (readable >= 0)
        ::close(readable);
    if (!synced && reason)
        *reason = FamicomThreadTexts::tr("%1 was written, but its folder could not be synced: %2.")
                      .arg(printablePath(fileName), qt_error_string(error));
    return synced;
}
