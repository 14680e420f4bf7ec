#include "session/preparation_steps.h"

#include <vector>

#include <QFile>

#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/file_io.h"
#include "jobs/cartridge_job.h"

namespace {
constexpr uint32_t kProbeAddress = 0xE000;
constexpr uint32_t kProbeSize = 8192;
constexpr int kHeaderSize = 16;
} // namespace

int32_t inesMapper(const uint8_t* header)
{
    return (header[7] & 0xF0) | (header[6] >> 4);
}

ImageCheck checkImageHeader(const QString& path, int32_t* mapper)
{
    uint8_t header[kHeaderSize] = {};
    const QByteArray name = QFile::encodeName(path);
    if (readFileAt(name.constData(), header, kHeaderSize, 0) < kHeaderSize)
        return ImageCheck::TooShort;
    if (header[0] != 'N' || header[1] != 'E' || header[2] != 'S' || header[3] != 0x1A)
        return ImageCheck::NotInes;
    *mapper = inesMapper(header);
    return ImageCheck::Accepted;
}

bool probeCartridge(bool oldAdapter, uint32_t* probeCrc, IdentifyOutcome* failure)
{
    device::clearLinkFault();
    // The first initDevice of the run installs the bus operations and nothing removes them.
    const bool initialised = busOperations().cpuRead != nullptr;
    if (!initialised && !findDevice()) {
        *failure = device::linkFault() == device::LinkFault::Disconnected ? IdentifyOutcome::Disconnected
                                                                          : IdentifyOutcome::NoDevice;
        return false;
    }
    switch (device::lockReader()) {
    case device::ReaderHold::Held:
        break;
    case device::ReaderHold::Busy:
        *failure = IdentifyOutcome::Busy;
        return false;
    case device::ReaderHold::Unavailable:
        *failure = IdentifyOutcome::LockFailed;
        return false;
    case device::ReaderHold::Gone:
        *failure = IdentifyOutcome::Disconnected;
        return false;
    }
    bool ready = true;
    if (!initialised && !initDevice(oldAdapter)) {
        ready = false;
        *failure = IdentifyOutcome::InitFailed;
    } else {
        std::vector<uint8_t> probe(kProbeSize, 0);
        busOperations().cpuRead(kProbeAddress, probe.data(), kProbeSize);
        *probeCrc = crc32(probe.data(), kProbeSize);
    }
    if (device::linkFault() == device::LinkFault::Disconnected) {
        ready = false;
        *failure = IdentifyOutcome::Disconnected;
    }
    if (!ready)
        device::unlockReader();
    return ready;
}

void fillJob(CartridgeJob& job, const JobSettings& settings, const QString& fileName, const QString& scriptPath)
{
    job.scriptPath = scriptPath;
    job.fileName = fileName;
    job.mapper = settings.mapper;
    job.prgSize = settings.prgSize;
    job.chrSize = settings.chrSize;
    job.mirroring = settings.mirroring;
    job.oldAdapter = settings.oldAdapter;
    job.ramSize = settings.ramSize;
}
