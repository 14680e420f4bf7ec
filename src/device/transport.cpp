#include "device/transport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "device/child_access.h"
#include "device/command_sector.h"
#include "platform/files.h"
#include "platform/time_box.h"
#include "platform/volume_lock.h"
#include "platform/volumes.h"

namespace {

char currentDriveLetter = 0;
uint8_t currentIdentityBlock[device::kIdentitySize] = {};

// The volume device accesses must reach: the reader's once a probe found it (known), or the
// drive a probe is looking at.
platform::VolumeId currentVolume;
bool currentVolumeKnown = false;
bool probing = false;

thread_local const std::atomic<int32_t>* cancelFlag = nullptr;
thread_local std::atomic<uint32_t>* accessCounter = nullptr;
thread_local std::atomic<int32_t>* accessMark = nullptr;
thread_local device::LinkFault fault = device::LinkFault::None;

// A volume served in process is held without a handle.
int readerLock = -1;
bool readerHeld = false;
platform::VolumeId lockedVolume;

// Short reads are served from one read of this many bytes starting on a block boundary.
constexpr uint32_t kShortReadSpan = 2048;
// The data window ends here; no read reaches past it.
constexpr uint64_t kWindowEnd = 0x10000;

// Marks a device access as under way for as long as it lives.
class AccessUnderWay {
public:
    AccessUnderWay()
    {
        if (accessMark)
            accessMark->store(1, std::memory_order_relaxed);
    }
    ~AccessUnderWay()
    {
        if (accessMark)
            accessMark->store(0, std::memory_order_relaxed);
    }
    AccessUnderWay(const AccessUnderWay&) = delete;
    AccessUnderWay& operator=(const AccessUnderWay&) = delete;
};

bool accessCancelled()
{
    if (!device::cancelRaised())
        return false;
    fault = device::LinkFault::Cancelled;
    return true;
}

// Opens a device file on the reader's volume, or on nothing.
platform::File* openDeviceFile(const std::string& path, platform::OpenMode mode)
{
    if (std::atomic<uint32_t>* counter = accessCounter)
        counter->fetch_add(1, std::memory_order_relaxed);
    if (accessCancelled())
        return nullptr;
    const bool pinned = currentVolumeKnown || probing;
    bool changed = false;
    platform::File* file = platform::openFile(path, mode, pinned ? &currentVolume : nullptr, &changed);
    if (changed && currentVolumeKnown)
        fault = device::LinkFault::Disconnected;
    return file;
}

// The command file gets the whole buffer in one write, or the command counts as not sent: the
// device cannot act on part of a sector.
uint32_t writeCommandFile(const uint8_t* buffer, uint32_t length)
{
    const AccessUnderWay underWay;
    platform::File* file = openDeviceFile(device::devicePath(device::kCommandFile), platform::OpenMode::CreateOrTruncate);
    if (!file)
        return 0;
    const int64_t put = length > 0 ? platform::writeFile(file, buffer, length) : 0;
    platform::closeFile(file);
    return put == static_cast<int64_t>(length) ? length : 0;
}

} // namespace

namespace device {

std::string devicePath(const char* fileName)
{
    return std::string(1, currentDriveLetter) + ":\\" + fileName;
}

char driveLetter()
{
    return currentDriveLetter;
}

const uint8_t* identityBlock()
{
    return currentIdentityBlock;
}

void forgetVolume()
{
    currentVolumeKnown = false;
}

bool volumeKnown()
{
    return currentVolumeKnown;
}

platform::VolumeId currentVolumeId()
{
    return currentVolume;
}

void adoptProbe(char letter, const uint8_t identity[kIdentitySize], const platform::VolumeId& volume, bool known)
{
    currentDriveLetter = letter;
    std::memcpy(currentIdentityBlock, identity, sizeof currentIdentityBlock);
    currentVolume = volume;
    currentVolumeKnown = known;
}

LinkFault linkFault()
{
    return fault;
}

void clearLinkFault()
{
    fault = LinkFault::None;
}

void recordLinkFault(LinkFault why)
{
    fault = why;
}

void setCancelFlag(const std::atomic<int32_t>* flag)
{
    cancelFlag = flag;
}

bool cancelRaised()
{
    const std::atomic<int32_t>* flag = cancelFlag;
    return flag && flag->load(std::memory_order_relaxed) != 0;
}

void setAccessCounter(std::atomic<uint32_t>* counter)
{
    accessCounter = counter;
}

void setAccessMark(std::atomic<int32_t>* mark)
{
    accessMark = mark;
}

platform::File* openOnReader(const std::string& path, platform::OpenMode mode)
{
    return openDeviceFile(path, mode);
}

ProbeAnswer probeDriveTimeBoxed(char letter, uint32_t milliseconds)
{
    // What the child's probe leaves in the link's state, carried back to this process.
    struct Learned {
        uint8_t answered;
        uint8_t identity[kIdentitySize];
        platform::VolumeId volume;
    };
    static_assert(std::is_trivially_copyable<Learned>::value, "sent as bytes");
    const auto probe = [letter] {
        Learned learned{};
        learned.answered = probeDrive(letter) ? 1 : 0;
        std::memcpy(learned.identity, currentIdentityBlock, sizeof learned.identity);
        learned.volume = currentVolume;
        return std::string(reinterpret_cast<const char*>(&learned), sizeof learned);
    };
    std::string bytes;
    const platform::TimeBoxOutcome outcome = platform::runTimeBoxed(probe, milliseconds, &bytes);
    if (outcome == platform::TimeBoxOutcome::NotStarted)
        return probeDrive(letter) ? ProbeAnswer::Reader : ProbeAnswer::NotReader;
    currentDriveLetter = letter;
    if (outcome == platform::TimeBoxOutcome::TimedOut)
        return ProbeAnswer::NoAnswer;
    if (bytes.size() != sizeof(Learned))
        return ProbeAnswer::NotReader;  // the child died before it answered
    Learned learned;
    std::memcpy(&learned, bytes.data(), sizeof learned);
    currentVolume = learned.volume;
    if (!learned.answered)
        return ProbeAnswer::NotReader;
    std::memcpy(currentIdentityBlock, learned.identity, sizeof currentIdentityBlock);
    currentVolumeKnown = true;
    return ProbeAnswer::Reader;
}

ReaderHold lockReader()
{
    platform::Drive drive;
    platform::VolumeId now;
    if (!currentVolumeKnown || !platform::lookupDrive(currentDriveLetter, &drive)
        || !platform::volumeIdOf(drive, &now) || now != currentVolume)
        return ReaderHold::Gone;
    if (readerHeld && lockedVolume == currentVolume)
        return ReaderHold::Held;
    unlockReader();
    int handle = -1;
    switch (platform::lockVolume(drive, &handle)) {
    case platform::VolumeLockResult::Held:
        break;
    case platform::VolumeLockResult::Busy:
        return ReaderHold::Busy;
    case platform::VolumeLockResult::Unavailable:
        return ReaderHold::Unavailable;
    }
    readerLock = handle;
    readerHeld = true;
    lockedVolume = currentVolume;
    return ReaderHold::Held;
}

void unlockReader()
{
    platform::unlockVolume(readerLock);
    readerLock = -1;
    readerHeld = false;
}

void closeInheritedReaderLock()
{
    platform::closeInheritedVolumeLock(readerLock);
    readerLock = -1;
    readerHeld = false;
}

} // namespace device

int findDevice()
{
    // A known reader is the only drive to look at: another one at a lower letter, or one that
    // took the letter, must never receive this job's commands.
    if (currentVolumeKnown) {
        if (probeDrive(currentDriveLetter))
            return 1;
        if (fault != device::LinkFault::Cancelled)
            fault = device::LinkFault::Disconnected;
        return 0;
    }
    const uint32_t mask = platform::logicalDrives();
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if ((mask & (1u << (letter - 'A'))) && probeDrive(letter))
            return 1;
    }
    return 0;
}

int probeDrive(char letter)
{
    // A cancelled thread, one given up while it waited for a reader above all, leaves the link's
    // state to the threads still in use.
    if (accessCancelled())
        return 0;
    currentDriveLetter = letter;
    if (platform::driveType(letter) != platform::DriveType::Removable)
        return 0;
    char volumeName[256];
    platform::volumeInformation(letter, volumeName, sizeof volumeName);
    platform::Drive drive;
    platform::VolumeId volume;
    if (!platform::lookupDrive(letter, &drive) || !platform::volumeIdOf(drive, &volume) || accessCancelled())
        return 0;
    if (currentVolumeKnown && volume != currentVolume)
        return 0;
    currentVolume = volume;
    probing = true;
    const uint32_t got = readStatus(device::kIdentityOffset, currentIdentityBlock, device::kIdentitySize);
    probing = false;
    if (got == 0)
        return 0;
    currentVolumeKnown = true;
    return 1;
}

uint32_t sendCommandSectors(uint8_t* buffer, uint32_t length)
{
    if (length > sector::kMaxCommandBytes)
        return 0;  // more than one write of the command file can carry
    // Only whole sectors are framed: a partial one would have its CRC written past the buffer.
    for (uint32_t at = 0; at + sector::kSize <= length; at += sector::kSize)
        sector::frame(buffer + at);
    return writeCommandFile(buffer, length);
}

uint32_t readStatus(uint32_t offset, uint8_t* destination, uint32_t count)
{
    return readDeviceFile(device::devicePath(device::kStatusFile), destination, count, offset);
}

uint32_t readDataWindow(uint32_t offset, uint8_t* destination, uint32_t count)
{
    return readDeviceFile(device::devicePath(device::kDataWindow), destination, count, offset);
}

uint32_t readDeviceFile(const std::string& path, uint8_t* destination, uint32_t count, uint32_t offset)
{
    if (!destination || count == 0)
        return 0;
    // The device sees reads that start on a block boundary and run for whole blocks: 2048 bytes
    // for a short request, the request rounded up to whole blocks otherwise, and never past the
    // end of the data window.
    const uint32_t blockStart = offset & ~(device::kReadBlock - 1);
    const uint32_t lead = offset - blockStart;
    uint64_t span = count < device::kReadBlock
                        ? kShortReadSpan
                        : (static_cast<uint64_t>(lead) + count + device::kReadBlock - 1)
                              & ~static_cast<uint64_t>(device::kReadBlock - 1);
    if (blockStart >= kWindowEnd)
        return 0;
    span = std::min<uint64_t>(span, kWindowEnd - blockStart);
    if (span <= lead)
        return 0;
    const AccessUnderWay underWay;
    platform::File* file = openDeviceFile(path, platform::OpenMode::ReadUnbuffered);
    if (!file)
        return 0;
    platform::seekFile(file, blockStart);
    uint32_t delivered = 0;
    if (count >= device::kReadBlock && lead == 0 && span == count) {
        const int64_t got = platform::readFile(file, destination, count);
        delivered = got > 0 ? static_cast<uint32_t>(got) : 0;
    } else if (count >= device::kReadBlock) {
        std::unique_ptr<uint8_t[]> blocks(new (std::nothrow) uint8_t[span]);
        const int64_t got = blocks ? platform::readFile(file, blocks.get(), static_cast<uint32_t>(span)) : 0;
        if (got > static_cast<int64_t>(lead)) {
            delivered = static_cast<uint32_t>(std::min<int64_t>(got - lead, count));
            std::memcpy(destination, blocks.get() + lead, delivered);
        }
    } else {
        uint8_t block[kShortReadSpan];
        const int64_t got = platform::readFile(file, block, static_cast<uint32_t>(span));
        // A block cut short before the asked bytes counts as a failed read.
        if (got >= static_cast<int64_t>(lead + count)) {
            std::memcpy(destination, block + lead, count);
            delivered = count;
        }
    }
    platform::closeFile(file);
    return delivered;
}

namespace device {

void resetTransportState()
{
    currentDriveLetter = 0;
    std::memset(currentIdentityBlock, 0, sizeof currentIdentityBlock);
    currentVolume = platform::VolumeId{};
    currentVolumeKnown = false;
    cancelFlag = nullptr;
    accessCounter = nullptr;
    accessMark = nullptr;
    fault = LinkFault::None;
    unlockReader();
}

} // namespace device
