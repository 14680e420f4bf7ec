// The largest dump the settings allow (2048 KB PRG + 1024 KB CHR) as a whole job through a mapper
// script, against a plain loop that moves the same bytes in the same 8 KB reads into a file, synced
// as the job syncs its own. Each runs on the virtual reader mounted through FUSE by a process of
// its own (/mounted:1), as the program reaches every reader, and served in this process
// (/mounted:0), where every device access of the job's script process is a round trip to this one.
// A run that does not give the board's bytes back fails.
//
// Counters: cpu_ms, the processor time of a dump over every thread of this process and the
// script's child processes; peak_MB and child_peak_MB, the largest resident size of this process
// and of a child; fs_requests_per_access, on the mount, the file-system requests the reader served
// for each read or write of its files. The mount and the files written go under TMPDIR: the job
// syncs its result file, so a disk there adds its own time to the job's.
//
// On a shared machine, run the repetitions interleaved and compare medians:
//     job_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_board.h"
#include "device/device_link.h"
#include "devsim/virtual_reader.h"
#include "jobs/famicom_thread.h"
#include "plain_dump.h"
#include "platform/mount_table.h"
#include "vreader/fuse_volume.h"

namespace {

using benchsupport::kChrSize;
using benchsupport::kPrgSize;

double cpuSeconds()
{
    timespec own{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return static_cast<double>(own.tv_sec) + own.tv_nsec / 1e9 + seconds(children.ru_utime)
           + seconds(children.ru_stime);
}

double peakMb(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The board's bytes as a dump gives them back, read through a board of the same making.
const std::vector<uint8_t>& boardImage()
{
    static const std::vector<uint8_t> image = [] {
        benchsupport::LargestBoard board;
        std::vector<uint8_t> bytes;
        bytes.reserve(kPrgSize + kChrSize);
        for (uint32_t bank = 0; bank < kPrgSize / 0x8000; ++bank) {
            board.cpuWrite(0x8000, static_cast<uint8_t>(bank));
            for (uint32_t at = 0x8000; at <= 0xFFFF; ++at)
                bytes.push_back(board.cpuRead(static_cast<uint16_t>(at)));
        }
        for (uint32_t bank = 0; bank < kChrSize / 0x2000; ++bank) {
            board.cpuWrite(0x8001, static_cast<uint8_t>(bank));
            for (uint32_t at = 0; at < 0x2000; ++at)
                bytes.push_back(board.ppuRead(static_cast<uint16_t>(at)));
        }
        return bytes;
    }();
    return image;
}

bool sameAsBoard(const uint8_t* bytes, size_t size)
{
    const std::vector<uint8_t>& image = boardImage();
    return size == image.size() && std::memcmp(bytes, image.data(), size) == 0;
}

// The mount table's id of the mount at path (absolute), or 0: the mounted reader is told apart by
// its mount, as the system's table of drives tells a reader's volume.
uint64_t mountIdOf(const std::string& path)
{
    std::ifstream table("/proc/self/mountinfo");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        if (fields >> id >> parent >> device >> root >> point && platform::unescapeMountField(point) == path)
            return std::stoull(id);
    }
    return 0;
}

// The virtual reader mounted and served by a process of its own, as the reader's own program (or a
// real reader's device) serves it: a job's script process and the plain loop both reach it from
// another process.
class MountedReader {
public:
    MountedReader(const std::string& mountPoint, std::string* refusal)
    {
        int commands[2];
        int replies[2];
        if (pipe(commands) != 0 || pipe(replies) != 0) {
            *refusal = "no pipe to the reader's process";
            return;
        }
        server_ = fork();
        if (server_ == 0) {
            close(commands[1]);
            close(replies[0]);
            serve(mountPoint, commands[0], replies[1]);
        }
        close(commands[0]);
        close(replies[1]);
        commands_ = commands[1];
        replies_ = replies[0];
        char mounted = 0;
        if (server_ < 0 || read(replies_, &mounted, 1) != 1 || !mounted)
            *refusal = "the virtual reader could not be mounted at " + mountPoint;
        ok_ = mounted != 0;
    }
    ~MountedReader()
    {
        close(commands_);  // the reader's process unmounts and ends
        if (server_ > 0)
            waitpid(server_, nullptr, 0);
        close(replies_);
    }
    bool mounted() const { return ok_; }
    vreader::FuseVolume::Served served() const
    {
        vreader::FuseVolume::Served now;
        const char ask = 'c';
        if (write(commands_, &ask, 1) != 1 || read(replies_, &now, sizeof now) != sizeof now)
            return {};
        return now;
    }

private:
    [[noreturn]] static void serve(const std::string& mountPoint, int commands, int replies)
    {
        vreader::FuseVolume volume(
            std::make_shared<devsim::VirtualReader>(std::make_unique<benchsupport::LargestBoard>()));
        std::string error;
        char mounted = volume.mount(mountPoint, {}, &error) ? 1 : 0;
        if (mounted)
            volume.start();
        if (write(replies, &mounted, 1) == 1 && mounted) {
            char ask;
            while (read(commands, &ask, 1) == 1) {
                const vreader::FuseVolume::Served now = volume.served();
                if (write(replies, &now, sizeof now) != sizeof now)
                    break;
            }
        }
        volume.unmount();
        _exit(0);
    }

    pid_t server_ = -1;
    int commands_ = -1;
    int replies_ = -1;
    bool ok_ = false;
};

struct Bench {
    Bench()
    {
        reader = std::make_shared<devsim::VirtualReader>(std::make_unique<benchsupport::LargestBoard>());
        mountPoint = dir.filePath(QStringLiteral("mnt")).toStdString();
        if (vreader::fuseUsable(&mountRefusal) && QDir().mkpath(QString::fromStdString(mountPoint))) {
            volume = std::make_unique<MountedReader>(mountPoint, &mountRefusal);
            if (volume->mounted())
                mountId = mountIdOf(QDir(QString::fromStdString(mountPoint)).canonicalPath().toStdString());
            else
                volume.reset();
        }
    }
    ~Bench()
    {
        drives.reset();
        volume.reset();
    }
    // The reader the next benchmark runs on; false when it cannot be mounted here.
    bool use(benchmark::State& state)
    {
        mounted = state.range(0) != 0;
        if (mounted && !volume) {
            state.SkipWithError(("FUSE is not usable here: " + mountRefusal).c_str());
            return false;
        }
        drives.reset();
        platform::Drive drive =
            mounted ? devsim::InstalledDrives::folder('F', mountPoint) : devsim::InstalledDrives::reader('F', reader);
        drive.mountId = mounted ? mountId : 0;
        drives = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{drive});
        device::forgetVolume();
        return true;
    }
    vreader::FuseVolume::Served served() const
    {
        return mounted ? volume->served() : vreader::FuseVolume::Served{};
    }
    std::shared_ptr<devsim::VirtualReader> reader;
    QTemporaryDir dir;
    std::string mountPoint;
    std::string mountRefusal;
    std::unique_ptr<MountedReader> volume;
    std::unique_ptr<devsim::InstalledDrives> drives;
    uint64_t mountId = 0;
    bool mounted = false;
};

Bench& bench()
{
    static Bench instance;
    return instance;
}

// What every dump benchmark reports beside its time.
class Measures {
public:
    Measures() : cpu_(cpuSeconds()), served_(bench().served()) {}
    void report(benchmark::State& state) const
    {
        const double dumps = static_cast<double>(state.iterations());
        state.counters["cpu_ms"] = (cpuSeconds() - cpu_) * 1000.0 / dumps;
        state.counters["peak_MB"] = peakMb(RUSAGE_SELF);
        state.counters["child_peak_MB"] = peakMb(RUSAGE_CHILDREN);
        const vreader::FuseVolume::Served now = bench().served();
        if (now.transfers > served_.transfers)
            state.counters["fs_requests_per_access"] = static_cast<double>(now.requests - served_.requests)
                                                       / static_cast<double>(now.transfers - served_.transfers);
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (kPrgSize + kChrSize));
    }

private:
    double cpu_;
    vreader::FuseVolume::Served served_;
};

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
    const Measures measures;
    for (auto _ : state) {
        result = 0;
        thread.start();
        thread.wait();
        if (result != 1) {
            state.SkipWithError("the dump job failed");
            return;
        }
    }
    measures.report(state);
    QFile file(thread.fileName);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.size() < 16 || !sameAsBoard(reinterpret_cast<const uint8_t*>(bytes.constData()) + 16,
                                          static_cast<size_t>(bytes.size() - 16)))
        state.SkipWithError("the dump is not the board's image");
}

void PlainReadLoop(benchmark::State& state)
{
    if (!bench().use(state))
        return;
    const QByteArray path = bench().dir.filePath("plain.bin").toLocal8Bit();
    std::vector<uint8_t> image;
    const Measures measures;
    for (auto _ : state) {
        if (!benchsupport::plainDump(path.constData(), image)) {
            state.SkipWithError("a read or the file of the plain loop failed");
            return;
        }
    }
    measures.report(state);
    if (!sameAsBoard(image.data(), image.size()))
        state.SkipWithError("the plain loop did not read the board's image");
}

// The fastest repetition: on a shared machine the others carry the waits for a processor.
double fastest(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

} // namespace

// The job first, so that the peak of this process is its own before anything else grows it.
BENCHMARK(ScriptDumpJob)->ArgName("mounted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->MeasureProcessCPUTime()->Iterations(10)->ComputeStatistics("min", fastest);
BENCHMARK(PlainReadLoop)->ArgName("mounted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->MeasureProcessCPUTime()->Iterations(10)->ComputeStatistics("min", fastest);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
