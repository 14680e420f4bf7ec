#include "jobs/identification.h"

#include <vector>

#include <QCoreApplication>

#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "device/device_link.h"

namespace {

constexpr uint32_t kProbeAddress = 0xE000;
constexpr uint32_t kProbeSize = 8192;
// The CRC-32 of 8 KB of 0xFF.
constexpr uint32_t kBlankCrc = 0xB4293435;
constexpr int32_t kSaveRamSize = 8192;

QString mainTabText(const char* text)
{
    return QCoreApplication::translate("MainTab", text);
}

} // namespace

Identification identifyCartridge(bool oldAdapter)
{
    Identification result;
    std::vector<uint8_t> buffer(kProbeSize, 0);
    if (!findDevice()) {
        result.status = IdentifyStatus::NoDevice;
        return result;
    }
    if (!initDevice(oldAdapter)) {
        result.status = IdentifyStatus::InitFailed;
        return result;
    }
    const BusOperations& bus = busOperations();
    if (bus.cpuRead(kProbeAddress, buffer.data(), kProbeSize) != kProbeSize) {
        result.status = IdentifyStatus::ReadFailed;
        return result;
    }
    const uint32_t first = crc32(buffer.data(), kProbeSize);
    if (bus.cpuRead(kProbeAddress, buffer.data(), kProbeSize) != kProbeSize) {
        result.status = IdentifyStatus::ReadFailed;
        return result;
    }
    if (crc32(buffer.data(), kProbeSize) != first) {
        result.status = IdentifyStatus::Unstable;
        return result;
    }
    result.probeCrc = first;
    if (lookupCartridge(first, result.info) != 0)
        result.status = IdentifyStatus::Known;
    else
        result.status = first == kBlankCrc ? IdentifyStatus::Blank : IdentifyStatus::Unknown;
    return result;
}

QStringList identificationLines(const Identification& result)
{
    QStringList lines;
    const CartridgeInfo& info = result.info;
    switch (result.status) {
    case IdentifyStatus::NoDevice:
        lines << mainTabText("Can not open FC Vedori.");
        break;
    case IdentifyStatus::InitFailed:
        lines << mainTabText("Initialize device error.");
        break;
    case IdentifyStatus::ReadFailed:
        lines << mainTabText("Read cartridge error.");
        break;
    case IdentifyStatus::Unstable:
        lines << mainTabText("The cassette is unstable, try to re-plug.");
        break;
    case IdentifyStatus::Known:
        lines << mainTabText("\r\n--Cartridge information--");
        if (info.title)
            lines << mainTabText("Title: ") + QString::fromUtf16(info.title);
        if (info.localTitle)
            lines << mainTabText("Description: ") + QString::fromUtf16(info.localTitle);
        if (info.publisher)
            lines << mainTabText("Publisher: ") + QString::fromUtf16(info.publisher);
        if (info.date)
            lines << mainTabText("Year: ") + QString::fromUtf16(info.date);
        lines << mainTabText("PRG Size: ") + QString::number(info.prgSize / 1024) + QStringLiteral("KB");
        lines << mainTabText("CHR Size: ") + QString::number(info.chrSize / 1024) + QStringLiteral("KB");
        break;
    case IdentifyStatus::Blank:
        lines << mainTabText("Find black Cartridge.")
              << mainTabText("Also maybe it's broken or not insert a cartrigde.");
        break;
    case IdentifyStatus::Unknown:
        lines << mainTabText("Cartridge information is not in built-in database.")
              << mainTabText("Try manual-setting and dump.")
              << mainTabText("Debug information: ") + QString::number(result.probeCrc, 16);
        break;
    }
    return lines;
}

bool identificationEndsWithSeparator(IdentifyStatus status)
{
    return status == IdentifyStatus::Known || status == IdentifyStatus::Blank || status == IdentifyStatus::Unknown;
}

CartridgeSettings settingsFor(const CartridgeInfo& info)
{
    CartridgeSettings settings;
    settings.mapper = info.mapper;
    settings.prgSize = info.prgSize;
    settings.chrSize = info.chrSize;
    settings.mirroring = info.mirroring;
    settings.prgCrc = info.prgCrc32;
    settings.ramSize = info.notes && info.notes[0] != u'-' ? kSaveRamSize : 0;
    return settings;
}
