#include "session/preparation_steps.h"

#include <vector>

#include <QFile>

#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/file_io.h"
#include "formats/ines_header.h"
#include "formats/probe.h"
#include "jobs/cartridge_job.h"

ImageCheck checkImageHeader(const QString& path, int32_t* mapper)
{
    uint8_t header[kInesHeaderSize] = {};
    const QByteArray name = QFile::encodeName(path);
    if (readFileAt(name.constData(), header, kInesHeaderSize, 0) < kInesHeaderSize)
        return ImageCheck::TooShort;
    if (!hasInesSignature(header, kInesHeaderSize))
        return ImageCheck::NotInes;
    *mapper = inesMapper(header);
    return *mapper > 255 ? ImageCheck::MapperTooLarge : ImageCheck::Accepted;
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
    job.nes2Header = settings.nes2Header;
    job.ramSize = settings.ramSize;
}
