#include "session/learned_lock.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "session/lock_file.h"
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
    if (handle_ != -1)
        closeLockFile(handle_);
}

bool LearnedLock::acquire(const QString& folder, QString* reason)
{
    const QString path = folder + QStringLiteral("/learned_roms.lock");
    QString why;
    switch (openLockFile(path, &handle_, &why)) {
    case LockFileOpen::Opened:
        break;
    case LockFileOpen::Failed:
        *reason = LearnedDatabaseTexts::tr("cannot open the lock file %1: %2").arg(path, why);
        return false;
    case LockFileOpen::NotRegular:
        *reason = LearnedDatabaseTexts::tr("the lock file %1 is not a regular file").arg(path);
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const LockFileTry tried = tryLockFile(handle_, &why);
        if (tried == LockFileTry::Taken)
            return true;
        if (tried == LockFileTry::Failed) {
            *reason = LearnedDatabaseTexts::tr("cannot lock %1: %2").arg(path, why);
            break;
        }
        if (waited.elapsed() >= waitMs) {
            *reason = LearnedDatabaseTexts::tr("another program is changing the learned cartridges and did not "
                                               "finish in time; try again when it is done");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    closeLockFile(handle_);
    handle_ = -1;
    return false;
}
