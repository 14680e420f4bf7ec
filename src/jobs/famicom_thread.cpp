#include "jobs/famicom_thread.h"

#include <cstring>
#include <limits>
#include <new>

#include <QFile>
#include <QFileInfo>

#include "cartdb/crc32.h"
#include "device/device_link.h"
#include "device/file_io.h"
#include "device/payload_cipher.h"
#include "formats/ines_header.h"
#include "jobs/dump_header.h"
#include "jobs/job_files.h"
#include "jobs/result_file.h"
#include "jobs/thread_script_job.h"
#include "script/operation_sequence.h"

namespace {
// The script engine recurses on the worker's stack (its compiler per nesting level, its calls
// through natives up to its own limit); this holds both with room to spare, sanitizers included.
constexpr uint kWorkerStackBytes = 16u << 20;

// The script phase's lines and progress, as the worker's signals.
JobReports reportsTo(FamicomThread* thread)
{
    return {[thread](const QString& line) { emit thread->log(line); },
            [thread](int value, int max) { emit thread->set_progress(value, max); }};
}
} // namespace

FamicomThread::FamicomThread(QObject* parent) : QThread(parent)
{
    setStackSize(kWorkerStackBytes);
}

void FamicomThread::canceled()
{
    cancelRequested.store(1, std::memory_order_relaxed);
}

void FamicomThread::run()
{
    position = 0;
    chrOffset = 0;
    buffer = nullptr;
    result = JobResult{};
    writeStarted_ = false;

    // Cancel stops the job at its next device access, whatever the job is doing.
    device::clearLinkFault();
    device::setCancelFlag(&cancelRequested);
    const bool ok = runJob();
    if (!ok)
        reportLinkFault();
    device::setCancelFlag(nullptr);
    device::unlockReader();
    // Cleared at the end, not the start: a cancel that arrives before the worker gets going
    // still counts, and none carries over into the next job.
    cancelRequested.store(0, std::memory_order_relaxed);

    emit set_progress(1, 1);
    emit error(ok ? 1 : 0);
    delete[] buffer;
    buffer = nullptr;
}

bool FamicomThread::runJob()
{
    if (!findDevice()) {
        if (device::linkFault() == device::LinkFault::None)
            emit log(tr("Can not open FC Vedori."));
        return false;
    }
    switch (device::lockReader()) {
    case device::ReaderHold::Held:
        break;
    case device::ReaderHold::Busy:
        emit log(tr("The reader is busy with another program; try again when its job has ended."));
        return false;
    case device::ReaderHold::Unavailable:
        emit log(tr("The reader could not be locked against other programs, so it was left untouched; "
                    "check that its folder can be read."));
        return false;
    case device::ReaderHold::Gone:
        device::recordLinkFault(device::LinkFault::Disconnected);  // reported as such by run()
        return false;
    }
    if (!initDevice(oldAdapter)) {
        if (device::linkFault() == device::LinkFault::None)
            emit log(tr("Initialize device error."));
        return false;
    }
    if (!prepareBuffer())
        return false;
    if (operation == code(JobOperation::WriteRam) && saveRamCheck && !saveRamSeen())
        return false;
    writeStarted_ = operation == code(JobOperation::FlashRom) || operation == code(JobOperation::WriteRam);
    const JobReports reports = reportsTo(this);
    ThreadScriptJob scriptJob(*this, reports);
    return runScript(scriptJob) && finishJob();
}

bool FamicomThread::runScript(script::ScriptJob& job)
{
    const bool scriptOk = script::runJobScript(&job);
    // Accesses refused on the way leave bytes missing: nothing of this job may be kept.
    if (!scriptOk || device::linkFault() != device::LinkFault::None) {
        // A script phase that a cancel ended, an erase wait above all, may have had no device
        // access refused; it was cancelled all the same, and run() says so once.
        if (device::linkFault() == device::LinkFault::None
            && cancelRequested.load(std::memory_order_relaxed) == 1)
            device::recordLinkFault(device::LinkFault::Cancelled);
        return false;
    }
    return true;
}

bool FamicomThread::saveRamSeen()
{
    // One read pass of the job's own script: a board without save RAM takes a write without a
    // word, so its save is looked at before anything is written.
    const JobReports reports = reportsTo(this);
    SaveRamReadBack readBack(*this, reports, length);
    if (!readBack.buffer()) {
        emit log(tr("Not enough memory for the job."));
        return false;
    }
    if (!runScript(readBack))
        return false;
    // A cancel during the last read found no device access left to refuse; the write must not start.
    if (cancelRequested.load(std::memory_order_relaxed) == 1) {
        device::recordLinkFault(device::LinkFault::Cancelled);
        return false;
    }
    if (readBack.position() != length) {
        emit log(tr("The script read %1 bytes of save RAM, %2 expected; nothing was written.")
                     .arg(readBack.position())
                     .arg(length));
        return false;
    }
    result.saveRamAbsent = saveRamCheck(readBack.buffer(), static_cast<size_t>(length));
    if (result.saveRamAbsent)
        emit log(tr("The save RAM reads the way a cartridge without one does (one value throughout, or open bus); "
                    "nothing was written."));
    return !result.saveRamAbsent;
}

void FamicomThread::reportLinkFault()
{
    const bool writesFile = operation == code(JobOperation::DumpRom) || operation == code(JobOperation::ReadRam);
    switch (device::linkFault()) {
    case device::LinkFault::None:
        return;
    case device::LinkFault::Cancelled:
        emit log(writesFile      ? tr("The job was cancelled; no file was written.")
                 : writeStarted_ ? tr("The job was cancelled; the cartridge holds only part of the data.")
                                 : tr("The job was cancelled; nothing was written to the cartridge."));
        return;
    case device::LinkFault::Disconnected:
        emit log(writesFile      ? tr("The reader was disconnected or replaced during the job; no file was written.")
                 : writeStarted_ ? tr("The reader was disconnected or replaced during the job; the cartridge may "
                                      "hold only part of the data.")
                                 : tr("The reader was disconnected or replaced during the job; nothing was "
                                      "written to the cartridge."));
        return;
    }
}

bool FamicomThread::allocateBuffer(int64_t size)
{
    if (size < 0 || size > std::numeric_limits<int32_t>::max())
        return false;
    // Zeroed, so that bytes a script failed to fill never carry old memory into an image.
    buffer = new (std::nothrow) uint8_t[static_cast<size_t>(size)]();
    length = buffer ? static_cast<int32_t>(size) : 0;
    return buffer != nullptr;
}

bool FamicomThread::loadFile(int32_t count)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int32_t got = readFileAt(path.constData(), buffer, count, 0);
    if (got != count) {
        delete[] buffer;
        buffer = nullptr;
        emit log(tr("Load file failed."));
        // A save made for a smaller RAM SIZE, most likely: say both sizes.
        if (got >= 0 && got < count)
            emit log(tr("The file holds %1 bytes where the job needs %2; check the sizes in the settings.")
                         .arg(got)
                         .arg(count));
        return false;
    }
    return true;
}

bool FamicomThread::prepareBuffer()
{
    // The file was judged before the job; it may have been swapped for a FIFO or a giant since.
    if (operation >= code(JobOperation::DumpRom) && operation <= code(JobOperation::WriteRam)) {
        const QString problem = jobFileProblem(static_cast<JobOperation>(operation), fileName);
        if (!problem.isEmpty()) {
            emit log(problem);
            return false;
        }
    }
    switch (static_cast<JobOperation>(operation)) {
    case JobOperation::DumpRom:
        position = kInesHeaderSize;
        chrOffset = kInesHeaderSize + prgSize;
        if (!allocateBuffer(int64_t{kInesHeaderSize} + prgSize + chrSize)) {
            emit log(tr("Not enough memory for the job."));
            return false;
        }
        return true;
    case JobOperation::FlashRom: {
        if (!allocateBuffer(QFileInfo(fileName).size())) {
            emit log(tr("Load file failed."));
            return false;
        }
        if (!loadFile(length))
            return false;
        // The header's sizes must lie within the file before any transfer trusts them.
        if (!imageFits(buffer, length)) {
            emit log(tr("ROM file length error."));
            return false;
        }
        uint8_t deviceInfo[device::kDeviceInfoSize] = {};
        readDeviceInfo(deviceInfo, sizeof deviceInfo);
        setPayloadKey(deviceInfo);
        const ImageSizes sizes = imageSizes(buffer);
        prgSize = sizes.prgSize;
        chrSize = sizes.chrSize;
        position = kInesHeaderSize;
        chrOffset = kInesHeaderSize + prgSize;
        return true;
    }
    case JobOperation::ReadRam:
    case JobOperation::WriteRam:
        // The save-RAM entry point takes its size from prgSize.
        position = 0;
        prgSize = ramSize;
        if (!allocateBuffer(ramSize)) {
            emit log(tr("Not enough memory for the job."));
            return false;
        }
        return operation == code(JobOperation::ReadRam) || loadFile(length);
    }
    emit log(tr("Unknow operate."));
    return false;
}

bool FamicomThread::dumpComplete()
{
    bool complete = true;
    if (operation == code(JobOperation::ReadRam)) {
        if (position != length) {
            emit log(tr("The script read %1 bytes of save RAM, %2 expected; no file written.")
                         .arg(position)
                         .arg(length));
            complete = false;
        }
        return complete;
    }
    if (position != kInesHeaderSize + prgSize) {
        emit log(tr("The script read %1 bytes of PRG, %2 expected; no file written.")
                     .arg(position - kInesHeaderSize)
                     .arg(prgSize));
        complete = false;
    }
    if (chrOffset != length) {
        emit log(tr("The script read %1 bytes of CHR, %2 expected; no file written.")
                     .arg(chrOffset - kInesHeaderSize - prgSize)
                     .arg(chrSize));
        complete = false;
    }
    return complete;
}

bool FamicomThread::saveBuffer()
{
    QString reason;
    if (!saveResultFile(fileName, buffer, length, &reason)) {
        emit log(tr("Save file error.") + QLatin1Char(' ') + reason);
        return false;
    }
    return true;
}

bool FamicomThread::writeComplete()
{
    bool complete = true;
    if (operation == code(JobOperation::WriteRam)) {
        if (position != length) {
            emit log(tr("The script wrote %1 bytes of save RAM, %2 expected.").arg(position).arg(length));
            complete = false;
        }
        return complete;
    }
    if (position != kInesHeaderSize + prgSize) {
        emit log(tr("The script flashed %1 bytes of PRG, %2 expected.")
                     .arg(position - kInesHeaderSize)
                     .arg(prgSize));
        complete = false;
    }
    if (chrOffset != kInesHeaderSize + prgSize + chrSize) {
        emit log(tr("The script flashed %1 bytes of CHR, %2 expected.")
                     .arg(chrOffset - kInesHeaderSize - prgSize)
                     .arg(chrSize));
        complete = false;
    }
    return complete;
}

bool FamicomThread::finishJob()
{
    switch (static_cast<JobOperation>(operation)) {
    case JobOperation::DumpRom: {
        if (!dumpComplete())
            return false;
        const uint32_t prgCrc = crc32(buffer + kInesHeaderSize, static_cast<size_t>(prgSize));
        const uint32_t chrCrc = crc32(buffer + kInesHeaderSize + prgSize, static_cast<size_t>(chrSize));
        const DumpedImage dumped{prgSize, chrSize, mapper, mirroring, ramSize, prgCrc, chrCrc};
        const auto header = nes2Header ? nes2DumpHeader(dumped, knownTables()) : buildInesHeader(prgSize, chrSize, mapper, mirroring, ramSize);
        std::memcpy(buffer, header.data(), header.size());
        emit log(tr("PRG CRC: 0x") + QString::number(prgCrc, 16));
        emit log(tr("CHR CRC: 0x") + QString::number(chrCrc, 16));
        if (!saveBuffer())
            return false;
        result = JobResult{true, prgCrc, chrCrc};
        return true;
    }
    case JobOperation::ReadRam:
        if (!dumpComplete() || !saveBuffer())
            return false;
        // The file is what the cartridge showed; the shells add a warning when it looks like nothing.
        result.saveRamAbsent = saveRamCheck && saveRamCheck(buffer, static_cast<size_t>(length));
        return true;
    case JobOperation::FlashRom:
    case JobOperation::WriteRam:
        return writeComplete();
    }
    return true;
}
