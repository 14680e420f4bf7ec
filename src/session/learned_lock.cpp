#include "session/learned_lock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "session/text_contexts.h"

namespace {

// Long enough for another program's import of a large file; short enough that a stuck program is
// reported rather than waited for.
constexpr int kStandardWaitMs = 20000;
int waitMs = kStandardWaitMs;

} // namespace

void setLearnedLockWaitForTesting(int milliseconds)
{
    waitMs = milliseconds > 0 ? milliseconds : kStandardWaitMs;
}

LearnedLock::~LearnedLock()
{
    // Closing the only descriptor of the open file releases the flock.
    if (fd_ >= 0)
        ::close(fd_);
}

bool LearnedLock::acquire(const QString& folder, QString* reason)
{
    const QString path = folder + QStringLiteral("/learned_roms.lock");
    const QByteArray name = QFile::encodeName(path);
    // Never removed, so that every program locks the same file. O_NOFOLLOW and the type check keep
    // a link or a FIFO planted there from being opened or hanging us.
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        *reason = LearnedDatabaseTexts::tr("cannot open the lock file %1: %2")
                      .arg(path, qt_error_string(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        *reason = LearnedDatabaseTexts::tr("the lock file %1 is not a regular file").arg(path);
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *reason = LearnedDatabaseTexts::tr("cannot lock %1: %2")
                          .arg(path, qt_error_string(errno));
            break;
        }
        if (waited.elapsed() >= waitMs) {
            *reason = LearnedDatabaseTexts::tr("another program is changing the learned cartridges and did not "
                                               "finish in time; try again when it is done");
            break;
        }
        const struct timespec pause = {0, 20 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    ::close(fd_);
    fd_ = -1;
    return false;
}
