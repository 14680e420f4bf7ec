// The largest dump the settings allow (2048 KB PRG + 1024 KB CHR) as a whole job through a mapper
// script, against a plain loop that moves the same bytes in the same 8 KB reads into a file, both
// on the virtual reader served in this process. Every device access of the job's script process
// is then a round trip to this one, which a reader on a file system never costs: vreader_bench
// sets the two side by side on a mounted reader as well.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <QTemporaryDir>

#include "bench_board.h"
#include "devsim/virtual_reader.h"
#include "jobs/famicom_thread.h"
#include "plain_dump.h"

namespace {

using benchsupport::kChrSize;
using benchsupport::kPrgSize;

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Bench {
    Bench()
    {
        reader = std::make_shared<devsim::VirtualReader>(std::make_unique<benchsupport::LargestBoard>());
        drives = std::make_unique<devsim::InstalledDrives>(
            std::vector<platform::Drive>{devsim::InstalledDrives::reader('F', reader)});
    }
    std::shared_ptr<devsim::VirtualReader> reader;
    std::unique_ptr<devsim::InstalledDrives> drives;
    QTemporaryDir dir;
};

Bench& bench()
{
    static Bench instance;
    return instance;
}

void ScriptDumpJob(benchmark::State& state)
{
    FamicomThread thread;
    thread.operation = code(JobOperation::DumpRom);
    thread.scriptPath = QStringLiteral(CARTOVEX_BENCH_SCRIPT);
    thread.fileName = bench().dir.filePath("big.nes");
    thread.mapper = 1;
    thread.prgSize = kPrgSize;
    thread.chrSize = kChrSize;
    int result = 0;
    QObject::connect(&thread, &FamicomThread::error, [&result](int err) { result = err; });
    const long baseline = peakRssKb();
    for (auto _ : state) {
        thread.start();
        thread.wait();
    }
    if (result != 1)
        state.SkipWithError("the dump job failed");
    state.counters["peak_over_baseline_MB"] = static_cast<double>(peakRssKb() - baseline) / 1024.0;
    state.counters["image_MB"] = (16.0 + kPrgSize + kChrSize) / (1024.0 * 1024.0);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (kPrgSize + kChrSize));
}

void PlainReadLoop(benchmark::State& state)
{
    const QByteArray path = bench().dir.filePath("plain.bin").toLocal8Bit();
    std::vector<uint8_t> image;
    for (auto _ : state)
        benchsupport::plainDump(path.constData(), image);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (kPrgSize + kChrSize));
}

} // namespace

// The job first, so that its peak memory is measured before anything else has grown the process.
BENCHMARK(ScriptDumpJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(PlainReadLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
