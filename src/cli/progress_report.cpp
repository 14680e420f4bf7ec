#include "cli/progress_report.h"

#include <algorithm>
#include <climits>

#include "cli/text_contexts.h"
#include "session/erase_wait_text.h"

namespace cli {
namespace {


constexpr int kBarWidth = 30;
constexpr int64_t kRedrawMs = 100;

QString megabytes(double bytes)
{
    return CommandLineTexts::tr("%1 MB").arg(QString::number(bytes / (1024.0 * 1024.0), 'f', 1));
}

QString duration(int64_t seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

struct Figures {
    int percent = 0;
    QString rate;
    QString eta;
};

Figures figures(int64_t done, int64_t total, int64_t elapsedMs)
{
    Figures f;
    f.percent = total > 0 ? static_cast<int>(done * 100 / total) : 0;
    const double perSecond = elapsedMs > 0 ? static_cast<double>(done) * 1000.0 / static_cast<double>(elapsedMs) : 0.0;
    const QString amount =
        elapsedMs > 0 ? megabytes(perSecond) : CommandLineTexts::tr("%1 MB").arg(QStringLiteral("--"));
    f.rate = CommandLineTexts::tr("%1/s").arg(amount);
    f.eta = perSecond > 0 ? duration(static_cast<int64_t>(static_cast<double>(total - done) / perSecond + 0.5))
                          : QStringLiteral("--:--");
    return f;
}

} // namespace

QString progressBarLine(int64_t done, int64_t total, int64_t elapsedMs)
{
    const Figures f = figures(done, total, elapsedMs);
    const int filled = total > 0 ? static_cast<int>(done * kBarWidth / total) : 0;
    return CommandLineTexts::tr("[%1%2] %3%  %4 of %5  %6  ETA %7")
        .arg(QString(filled, QLatin1Char('#')), QString(kBarWidth - filled, QLatin1Char('-')))
        .arg(f.percent, 3)
        .arg(megabytes(static_cast<double>(done)), megabytes(static_cast<double>(total)), f.rate, f.eta);
}

QString progressPlainLine(int64_t done, int64_t total, int64_t elapsedMs)
{
    const Figures f = figures(done, total, elapsedMs);
    return CommandLineTexts::tr("%1%: %2 of %3 bytes, %4, ETA %5")
        .arg(f.percent)
        .arg(done)
        .arg(total)
        .arg(f.rate, f.eta);
}

ProgressReport::ProgressReport(std::FILE* stream, bool terminal) : stream_(stream), terminal_(terminal)
{
    clock_.start();
}

void ProgressReport::update(int64_t done, int64_t total)
{
    if (isEraseWait(total))
        return erasing(done);
    // The worker's closing report (1 of 1) says the job ended, not how far it got.
    if (total <= 1)
        return;
    if (lastEraseLine_ >= 0) {
        // The bytes move only now: a rate over the erase's time would be far too low.
        lastEraseLine_ = -1;
        clock_.restart();
        lastDrawMs_ = -1;
        lastTenth_ = -1;
    }
    const int64_t now = clock_.elapsed();
    if (terminal_) {
        if (done < total && lastDrawMs_ >= 0 && now - lastDrawMs_ < kRedrawMs)
            return;
        lastDrawMs_ = now;
        draw(progressBarLine(done, total, now));
    } else {
        const int tenth = static_cast<int>(done * 10 / total);
        if (tenth == lastTenth_)
            return;
        lastTenth_ = tenth;
        draw(progressPlainLine(done, total, now));
    }
}

void ProgressReport::erasing(int64_t seconds)
{
    // Fewer seconds than last time is the next erase.
    if (lastEraseLine_ >= 0 && seconds >= lastEraseLine_ && seconds - lastEraseLine_ < (terminal_ ? 1 : 10))
        return;
    lastEraseLine_ = seconds;
    draw(eraseWaitText(static_cast<int>(std::min<int64_t>(seconds, INT_MAX))));
}

void ProgressReport::draw(const QString& line)
{
    if (terminal_) {
        // Blanks over the rest of a longer line drawn before, which "\r" leaves standing.
        const int width = line.size();
        std::fprintf(stream_, "\r%s%s", qPrintable(line),
                     qPrintable(QString(std::max(0, drawnWidth_ - width), QLatin1Char(' '))));
        drawnWidth_ = width;
    } else {
        std::fprintf(stream_, "%s\n", qPrintable(line));
    }
    std::fflush(stream_);
    drawn_ = true;
}

void ProgressReport::finish()
{
    if (terminal_ && drawn_)
        std::fputc('\n', stream_);
    drawn_ = false;
    drawnWidth_ = 0;
    std::fflush(stream_);
}

} // namespace cli
