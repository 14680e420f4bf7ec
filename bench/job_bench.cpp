// The largest dump the settings allow (2048 KB PRG + 1024 KB CHR) as a whole job through a mapper
// script, against a plain loop that moves the same bytes in the same 8 KB reads into a file. Each
// runs on the virtual reader mounted through FUSE (/mounted:1), as the program reaches every
// reader, and served in this process (/mounted:0), where every device access of the job's script
// process is a round trip to this one.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "bench_board.h"
#include "device/device_link.h"
#include "devsim/virtual_reader.h"
#include "jobs/famicom_thread.h"
#include "plain_dump.h"
#include "vreader/fuse_volume.h"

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
        mountPoint = dir.filePath(QStringLiteral("mnt")).toStdString();
        std::string error;
        if (vreader::fuseUsable(&mountRefusal) && QDir().mkpath(QString::fromStdString(mountPoint))) {
            volume = std::make_unique<vreader::FuseVolume>(reader);
            if (volume->mount(mountPoint, {}, &error)) {
                volume->start();
            } else {
                volume.reset();
                mountRefusal = error;
            }
        }
    }
    ~Bench()
    {
        drives.reset();
        if (volume)
            volume->unmount();
    }
    // The reader the next benchmark runs on; false when it cannot be mounted here.
    bool use(benchmark::State& state)
    {
        const bool mounted = state.range(0) != 0;
        if (mounted && !volume) {
            state.SkipWithError(("FUSE is not usable here: " + mountRefusal).c_str());
            return false;
        }
        drives.reset();
        drives = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{
            mounted ? devsim::InstalledDrives::folder('F', mountPoint) : devsim::InstalledDrives::reader('F', reader)});
        device::forgetVolume();
        return true;
    }
    std::shared_ptr<devsim::VirtualReader> reader;
    QTemporaryDir dir;
    std::string mountPoint;
    std::string mountRefusal;
    std::unique_ptr<vreader::FuseVolume> volume;
    std::unique_ptr<devsim::InstalledDrives> drives;
};

Bench& bench()
{
    static Bench instance;
    return instance;
}

void ScriptDumpJob(benchmark::State& state)
{
    if (!bench().use(state))
        return;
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
    if (!bench().use(state))
        return;
    const QByteArray path = bench().dir.filePath("plain.bin").toLocal8Bit();
    std::vector<uint8_t> image;
    for (auto _ : state)
        benchsupport::plainDump(path.constData(), image);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (kPrgSize + kChrSize));
}

} // namespace

// The job first, so that its peak memory is measured before anything else has grown the process.
BENCHMARK(ScriptDumpJob)->ArgName("mounted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);
BENCHMARK(PlainReadLoop)->ArgName("mounted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(10);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
