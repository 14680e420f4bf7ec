// Importing learned rows and loading the learned file at 10,000, 100,000 and 1,000,000 rows: the
// times should grow with the rows, not with their square. A plain timing program; each size runs
// in a fresh folder, so the import adds every row.
#include <chrono>
#include <cstdio>
#include <ctime>

#include <QTemporaryDir>

#include "session/learned_database.h"

namespace {

// Wall-clock and processor seconds: on a shared machine, and with the file synced to disk, the
// two differ.
struct Timer {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    double wallSeconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
    double cpuSeconds() const { return double(std::clock() - cpu) / CLOCKS_PER_SEC; }
};

QByteArray rows(int count)
{
    const TitleEntry& t = titleTable[0];
    RomRow row;
    row.prgCrc32 = t.prgCrc32;
    row.prgSize = t.prgKb * 1024;
    row.chrCrc32 = t.chrCrc32;
    row.chrSize = t.chrKb * 1024;
    row.source = "bench";
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        row.title = u"Bench row " + QString::number(i).toStdU16String();
        row.probeKey = 0x40000000u + static_cast<uint32_t>(i);
        text += formatRomRow(row);
    }
    return text;
}

} // namespace

int main()
{
    std::printf("%10s %8s %14s %14s %14s %14s\n", "rows", "MB", "import wall s", "import cpu s", "load wall s",
        "load cpu s");
    for (int count : {10000, 100000, 1000000}) {
        QTemporaryDir folder;
        setLearnedRowsPathForTesting(folder.filePath(QStringLiteral("learned_roms.tsv")));
        learnedRoms().clear();
        const QByteArray text = rows(count);
        const Timer importing;
        const ImportResult result = importLearnedRows(text);
        const double importWall = importing.wallSeconds();
        const double importCpu = importing.cpuSeconds();
        if (!result.written || result.added != count) {
            std::fprintf(stderr, "import of %d rows added %d: %s\n", count, result.added, qPrintable(result.error));
            return 1;
        }
        const Timer loading;
        QString error;
        if (!loadLearnedRows(&error) || learnedRoms().rows().size() != static_cast<std::size_t>(count)) {
            std::fprintf(stderr, "load of %d rows failed: %s\n", count, qPrintable(error));
            return 1;
        }
        std::printf("%10d %8.1f %14.2f %14.2f %14.2f %14.2f\n", count, text.size() / 1e6, importWall, importCpu,
            loading.wallSeconds(), loading.cpuSeconds());
    }
    return 0;
}
