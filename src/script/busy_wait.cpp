#include "script/busy_wait.h"

#include <algorithm>

#include <QThread>
#include <QTime>

namespace script {

namespace {
constexpr int kStepMs = 10;
}

int elapsedMsOfDay(int startMs, int nowMs)
{
    const int elapsed = nowMs - startMs;
    return elapsed < 0 ? elapsed + kMsPerDay : elapsed;
}

int busyWait(int milliseconds)
{
    const int start = QTime::currentTime().msecsSinceStartOfDay();
    int elapsed = 0;
    while ((elapsed = elapsedMsOfDay(start, QTime::currentTime().msecsSinceStartOfDay())) < milliseconds)
        QThread::msleep(static_cast<unsigned long>(std::min(kStepMs, milliseconds - elapsed)));
    return elapsed;
}

} // namespace script
