// Door: mapper scripts, which users write and share. Any Squirrel source runs as a job's script,
// with the natives bound to a virtual reader (an MMC1 board with save RAM, or a flash NROM board for
// flash jobs). Runaway scripts are stopped by the host's silence limit and by the job's cancel,
// which this job raises a moment after it starts.
//
// Input: the operation (low 3 bits: 0-2 dump, 3-4 save-RAM read, 5-6 save-RAM write, 7 flash),
// then the source.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <QString>

#include "device/device_link.h"
#include "devsim/board_factory.h"
#include "devsim/virtual_reader.h"
#include "fuzz_support.h"
#include "script/operation_sequence.h"
#include "script/script_process.h"

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for a flash job's two one-second erase waits, short enough to keep runaway inputs cheap.
constexpr int kSilenceMs = 1200;
constexpr auto kCancelAfter = std::chrono::milliseconds(2500);
constexpr int kCancelGraceMs = 250;

class FuzzJob : public script::ScriptJob {
public:
    script::Operation op = script::Operation::DumpRom;
    QString path;
    int32_t prg = 0;
    int32_t chr = 0;
    std::vector<uint8_t> bytes;
    int32_t cursor = 0;
    int32_t chrCursor = 0;
    Clock::time_point started = Clock::now();

    script::Operation operation() const override { return op; }
    QString scriptPath() const override { return path; }
    int32_t prgSize() const override { return prg; }
    int32_t chrSize() const override { return chr; }
    uint32_t probeCrc() const override { return 0x9E1F2C3Du; }
    bool cancelRequested() const override { return Clock::now() - started > kCancelAfter; }
    uint8_t* buffer() override { return bytes.data(); }
    int32_t length() const override { return static_cast<int32_t>(bytes.size()); }
    int32_t& position() override { return cursor; }
    int32_t& chrOffset() override { return chrCursor; }
    void log(const QString&) override {}
    void setProgress(int, int) override {}
};

std::unique_ptr<devsim::Board> boardFor(script::Operation operation)
{
    if (operation == script::Operation::FlashRom)
        return devsim::makeFlashBoard(0, 32768, devsim::steadyClock(), 0);
    devsim::Cartridge cartridge;
    cartridge.prg.assign(65536, 0x4C);
    cartridge.chr.assign(16384, 0x3C);
    cartridge.workRamSize = 8192;
    cartridge.battery = true;
    return devsim::makeBoard(1, cartridge);
}

void prepare(FuzzJob& job, uint8_t selector)
{
    switch (selector & 0x07) {
    case 3:
    case 4:
        job.op = script::Operation::ReadRam;
        job.prg = 8192;
        job.bytes.assign(8192, 0);
        return;
    case 5:
    case 6:
        job.op = script::Operation::WriteRam;
        job.prg = 8192;
        job.bytes.assign(8192, 0xA5);
        return;
    case 7:
        job.op = script::Operation::FlashRom;
        job.prg = 32768;
        job.chr = 8192;
        job.bytes.assign(16 + 32768 + 8192, 0x77);
        job.cursor = 16;
        job.chrCursor = 16 + 32768;
        return;
    default:
        job.op = script::Operation::DumpRom;
        job.prg = 65536;
        job.chr = 16384;
        job.bytes.assign(16 + 65536 + 16384, 0);
        job.cursor = 16;
        job.chrCursor = 16 + 65536;
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Scripts may write files through the engine's I/O library: only ever into our own folder.
    if (chdir(fuzzsupport::scratchFolder().c_str()) != 0)
        return 1;
    script::setSilenceLimitMs(kSilenceMs);
    script::setCancelGraceMs(kCancelGraceMs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzJob job;
    prepare(job, data[0]);
    job.path = QString::fromStdString(fuzzsupport::writeScratchFile("script.nut", data + 1, size - 1));

    auto reader = std::make_shared<devsim::VirtualReader>(boardFor(job.op));
    devsim::InstalledDrives drives({devsim::InstalledDrives::reader('F', reader)});
    device::resetLinkState();
    if (findDevice() == 0 || initDevice(false) == 0)
        __builtin_trap();
    job.started = Clock::now();
    script::runJobScript(&job);
    // Whatever the script did, the cursors stay inside the buffer.
    if (job.cursor < 0 || job.cursor > job.length() || job.chrCursor < 0 || job.chrCursor > job.length())
        __builtin_trap();
    return 0;
}
