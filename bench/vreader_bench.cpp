// The largest dump (2048 KB PRG + 1024 KB CHR) as a whole job, once against the virtual reader in
// process and once through the same reader mounted with FUSE, in the same run, each beside the
// plain read loop on the same drive. The mounted figures are the ones a reader on a file system
// sees; in process, every device access of the script's child process is a round trip to the
// program.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "device/device_link.h"
#include "bench_board.h"
#include "devsim/virtual_reader.h"
#include "jobs/famicom_thread.h"
#include "plain_dump.h"
#include "vreader/fuse_volume.h"

namespace {

using benchsupport::kChrSize;
using benchsupport::kPrgSize;
constexpr int kRounds = 5;

// Milliseconds of the fastest of kRounds dump jobs on the drive installed now; -1 if one failed.
double timeDump(const QString& file)
{
    FamicomThread thread;
    thread.operation = code(JobOperation::DumpRom);
    thread.scriptPath = QStringLiteral(CARTOVEX_BENCH_SCRIPT);
    thread.fileName = file;
    thread.mapper = 1;
    thread.prgSize = kPrgSize;
    thread.chrSize = kChrSize;
    int result = 0;
    QObject::connect(&thread, &FamicomThread::error, [&result](int err) { result = err; });
    double best = -1;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        thread.start();
        thread.wait();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (result != 1)
            return -1;
        best = best < 0 || ms < best ? ms : best;
    }
    return best;
}

// Milliseconds of the fastest of kRounds plain loops on the drive installed now.
double timePlain(const QString& file)
{
    const QByteArray path = file.toLocal8Bit();
    std::vector<uint8_t> image;
    double best = -1;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchsupport::plainDump(path.constData(), image);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = best < 0 || ms < best ? ms : best;
    }
    return best;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    auto reader = std::make_shared<devsim::VirtualReader>(std::make_unique<benchsupport::LargestBoard>());
    const QString file = dir.filePath(QStringLiteral("big.nes"));

    platform::Drive inProcess;
    inProcess.letter = 'F';
    inProcess.volume = reader;
    platform::overrideDrives({inProcess});
    const double inProcessMs = timeDump(file);
    const double inProcessPlainMs = timePlain(dir.filePath(QStringLiteral("plain.bin")));

    std::string reason;
    if (!vreader::fuseUsable(&reason)) {
        std::printf("in process: job %.1f ms, plain loop %.1f ms; mounted: skipped (%s)\n", inProcessMs,
                    inProcessPlainMs, reason.c_str());
        return 0;
    }
    const QString mountPoint = dir.filePath(QStringLiteral("mnt"));
    QDir().mkpath(mountPoint);
    vreader::FuseVolume volume(reader);
    std::string error;
    if (!volume.mount(mountPoint.toStdString(), {}, &error)) {
        std::printf("cannot mount: %s\n", error.c_str());
        return 1;
    }
    volume.start();
    platform::Drive mounted;
    mounted.letter = 'F';
    mounted.rootFolder = mountPoint.toStdString();
    platform::overrideDrives({mounted});
    // Another reader now: the one found in process is gone.
    device::forgetVolume();
    const double mountedMs = timeDump(file);
    const double mountedPlainMs = timePlain(dir.filePath(QStringLiteral("plain.bin")));
    platform::restoreSystemDrives();
    volume.unmount();

    std::printf("dump of 2048 KB PRG + 1024 KB CHR, best of %d:   job   plain loop\n", kRounds);
    std::printf("  in process:             %8.1f ms %8.1f ms (job %.1fx the loop)\n", inProcessMs, inProcessPlainMs,
                inProcessMs / inProcessPlainMs);
    std::printf("  through the FUSE mount: %8.1f ms %8.1f ms (job %.1fx the loop)\n", mountedMs, mountedPlainMs,
                mountedMs / mountedPlainMs);
    return inProcessMs < 0 || mountedMs < 0 ? 1 : 0;
}
