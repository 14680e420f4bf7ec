// Job progress on stderr: a bar redrawn in place on a terminal, a plain line per tenth otherwise.
#pragma once

#include <cstdint>
#include <cstdio>

#include <QElapsedTimer>
#include <QString>

namespace cli {

// "[#####-----]  50%  1.5 MB of 3.0 MB  1.2 MB/s  ETA 0:01"
QString progressBarLine(int64_t done, int64_t total, int64_t elapsedMs);
// "50%: 1572864 of 3145744 bytes, 1.2 MB/s, ETA 0:01"
QString progressPlainLine(int64_t done, int64_t total, int64_t elapsedMs);

class ProgressReport {
public:
    ProgressReport(std::FILE* stream, bool terminal);
    // A total of 0 is a flash erase: done counts its seconds. The bar then says "Erasing... 12 s",
    // plain lines say so every ten seconds, and the rate starts afresh after it.
    void update(int64_t done, int64_t total);
    // Ends the bar's line; nothing was drawn when the job reported no progress.
    void finish();

private:
    void erasing(int64_t seconds);
    void draw(const QString& line);

    std::FILE* stream_;
    bool terminal_;
    QElapsedTimer clock_;
    int64_t lastDrawMs_ = -1;
    int lastTenth_ = -1;
    bool drawn_ = false;
    int drawnWidth_ = 0;
    int64_t lastEraseLine_ = -1;  // the seconds of the last erase line, -1 outside an erase
};

} // namespace cli
