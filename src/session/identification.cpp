#include "session/identification.h"

#include <vector>

#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "device/device_link.h"
#include "formats/probe.h"

namespace {

bool sameText(const char16_t* text, const char16_t* expected)
{
    while (*text && *text == *expected) {
        ++text;
        ++expected;
    }
    return *text == *expected;
}

bool cancelled()
{
    return device::linkFault() == device::LinkFault::Cancelled;
}

} // namespace

int32_t saveRamSizeFromNote(const char16_t* note)
{
    if (!note || note[0] == u'-')
        return 0;
    // A 16 or 32 KB save read as 8 KB would leave most of it behind.
    if (sameText(note, u"SRAM 16KB"))
        return 16384;
    if (sameText(note, u"SRAM 32KB"))
        return 32768;
    return 8192;
}

namespace {

void takeSearch(const SearchOptions& options, Identification* result)
{
    result->searched = true;
    result->search = searchByReading(result->crc, knownTables(), options);
    switch (result->search.end) {
    case SearchEnd::Found:
        result->outcome = IdentifyOutcome::Known;
        result->info = cartridgeFromTitle(*result->search.title);
        result->ramSize = saveRamSizeFromNote(result->info.notes);
        return;
    case SearchEnd::NotFound: return;
    case SearchEnd::ReadFailed: result->outcome = IdentifyOutcome::ReadFailed; return;
    case SearchEnd::SaveRamChanged: result->outcome = IdentifyOutcome::SaveRamChanged; return;
    case SearchEnd::Cancelled: result->outcome = IdentifyOutcome::Cancelled; return;
    }
}

} // namespace

Identification identifyCartridge(bool oldAdapter, ReaderChoice choice, const SearchOptions* search)
{
    Identification result;
    std::vector<uint8_t> buffer(kProbeSize, 0);
    // "Info" is where the user points the program at a reader: the one found now is the one the
    // jobs after it keep to.
    if (choice == ReaderChoice::Afresh)
        device::forgetVolume();
    device::clearLinkFault();
    if (!findDevice()) {
        result.outcome = cancelled() ? IdentifyOutcome::Cancelled : IdentifyOutcome::NoDevice;
        return result;
    }
    switch (device::lockReader()) {
    case device::ReaderHold::Held:
        break;
    case device::ReaderHold::Busy:
        result.outcome = IdentifyOutcome::Busy;
        return result;
    case device::ReaderHold::Unavailable:
        result.outcome = IdentifyOutcome::LockFailed;
        return result;
    case device::ReaderHold::Gone:
        result.outcome = IdentifyOutcome::NoDevice;
        return result;
    }
    struct ReleaseReader {
        ~ReleaseReader()
        {
            if (!device::cancelRaised())
                device::unlockReader();
        }
    } release;
    if (!initDevice(oldAdapter)) {
        result.outcome = cancelled() ? IdentifyOutcome::Cancelled : IdentifyOutcome::InitFailed;
        return result;
    }
    const BusRead cpuRead = busOperations().cpuRead;
    if (cpuRead(kProbeAddress, buffer.data(), kProbeSize) != kProbeSize) {
        result.outcome = cancelled() ? IdentifyOutcome::Cancelled : IdentifyOutcome::ReadFailed;
        return result;
    }
    const uint32_t first = crc32(buffer.data(), kProbeSize);
    if (cpuRead(kProbeAddress, buffer.data(), kProbeSize) != kProbeSize) {
        result.outcome = cancelled() ? IdentifyOutcome::Cancelled : IdentifyOutcome::ReadFailed;
        return result;
    }
    if (crc32(buffer.data(), kProbeSize) != first) {
        result.outcome = IdentifyOutcome::Unstable;
        return result;
    }
    result.crc = first;
    if (lookupCartridge(first, result.info) != 0) {
        result.outcome = IdentifyOutcome::Known;
        result.ramSize = saveRamSizeFromNote(result.info.notes);
    } else {
        result.info = CartridgeInfo{};
        result.outcome = first == kBlankCartridgeCrc ? IdentifyOutcome::Blank : IdentifyOutcome::Unknown;
        // An erased chip or an empty slot has nothing to find.
        if (search && result.outcome == IdentifyOutcome::Unknown)
            takeSearch(*search, &result);
    }
    return result;
}
