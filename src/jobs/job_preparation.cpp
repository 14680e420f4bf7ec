#include "jobs/job_preparation.h"

#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/file_io.h"
#include "jobs/ines_header.h"

namespace {

constexpr uint32_t kProbeAddress = 0xE000;
constexpr uint32_t kProbeSize = 8192;

QString mainTabText(const char* text)
{
    return QCoreApplication::translate("MainTab", text);
}

} // namespace

QString mapperScriptPath(const QString& scriptsFolder, int32_t mapper)
{
    return scriptsFolder + QLatin1Char('/') + QString::number(mapper) + QStringLiteral(".nut");
}

PrepareStatus prepareJobRecord(CartridgeJob& job, const QString& scriptsFolder, const JobSettings& settings,
                               const QString& fileName)
{
    const QString scriptPath = mapperScriptPath(scriptsFolder, settings.mapper);
    if (!QFileInfo::exists(scriptPath))
        return PrepareStatus::NoScript;
    if (fileName.isEmpty())
        return PrepareStatus::NoFileName;
    job.scriptPath = scriptPath;
    job.fileName = fileName;
    job.mapper = settings.mapper;
    job.prgSize = settings.prgSize;
    job.chrSize = settings.chrSize;
    job.mirroring = settings.mirroring;
    job.oldAdapter = settings.oldAdapter;
    job.ramSize = settings.ramSize;
    // The first initialisation of the run installs the bus operations; later ones only repeat it.
    if (!busOperations().cpuRead) {
        if (!findDevice())
            return PrepareStatus::NoDevice;
        if (!initDevice(settings.oldAdapter))
            return PrepareStatus::InitFailed;
    }
    std::vector<uint8_t> probe(kProbeSize, 0);
    busOperations().cpuRead(kProbeAddress, probe.data(), kProbeSize);
    job.probeCrc = crc32(probe.data(), kProbeSize);
    return PrepareStatus::Ready;
}

QStringList preparationLines(PrepareStatus status, const QString& scriptPath)
{
    switch (status) {
    case PrepareStatus::NoScript:
        return {mainTabText("Not exists script file :"), scriptPath};
    case PrepareStatus::NoDevice:
        return {mainTabText("Can not open FC Vedori.")};
    case PrepareStatus::InitFailed:
        return {mainTabText("Initialize device error.")};
    case PrepareStatus::Ready:
    case PrepareStatus::NoFileName:
        break;
    }
    return {};
}

bool preparationEndsWithSeparator(PrepareStatus status)
{
    return status == PrepareStatus::NoScript;
}

FlashFileStatus checkFlashFile(const QString& fileName, int32_t* mapper)
{
    uint8_t header[kInesHeaderSize] = {};
    const QByteArray path = QFile::encodeName(fileName);
    const int got = QFileInfo(fileName).isFile() ? readFileAt(path.constData(), header, kInesHeaderSize, 0) : 0;
    if (got < kInesHeaderSize)
        return FlashFileStatus::LengthError;
    if (header[0] != 'N' || header[1] != 'E' || header[2] != 'S' || header[3] != 0x1A)
        return FlashFileStatus::FormatError;
    *mapper = (header[7] & 0xF0) | (header[6] >> 4);
    return FlashFileStatus::Ready;
}

QString flashFileMessage(FlashFileStatus status)
{
    switch (status) {
    case FlashFileStatus::LengthError:
        return mainTabText("ROM file length error.");
    case FlashFileStatus::FormatError:
        return mainTabText("ROM File format not suppor.");
    case FlashFileStatus::Ready:
        break;
    }
    return {};
}

QString jobStartMessage(JobOperation operation, const QString& fileName)
{
    QString caption;
    switch (operation) {
    case JobOperation::DumpRom:
        caption = mainTabText("Reading data from ROM to file:");
        break;
    case JobOperation::ReadRam:
        caption = mainTabText("Reading save to file:");
        break;
    case JobOperation::FlashRom:
        caption = mainTabText("Writing rom to cartridge from file:");
        break;
    case JobOperation::WriteRam:
        caption = mainTabText("Writing save to cartridge from file:");
        break;
    }
    return caption + QLatin1Char('\n') + fileName;
}

QString jobEndMessage(int err)
{
    return err ? mainTabText(">Success!") : mainTabText(">Operation failure.");
}

QString ramSizeMissingMessage()
{
    return mainTabText("Please set ram size.");
}
