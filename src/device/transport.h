// The way to the reader: finding its drive and keeping to its volume, writing command sectors,
// reading its files, the faults and cancel that refuse an access, and the hold on the reader.
//
// Plain functions over process-wide state; each returns a byte count or 1/0 and never throws.
// Callers treat 0 as failure and choose the message.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/volumes.h"

namespace device {
constexpr const char* kCommandFile = "CMD.CMD";
constexpr const char* kStatusFile = "VKBRIDGE.DMP";
constexpr const char* kDataWindow = "DUMP.ROM";
constexpr uint32_t kIdentityOffset = 0x8000;
constexpr uint32_t kIdentitySize = 16;
constexpr uint32_t kDeviceInfoSize = 16;
// The device only sees reads that start on this boundary.
constexpr uint32_t kReadBlock = 1024;

// "X:\NAME" for a file in the root of the device's drive.
std::string devicePath(const char* fileName);
char driveLetter();
const uint8_t* identityBlock();

// Once a probe has found the reader, every device access goes to that volume only: a volume that
// takes its place, even at the same letter, is refused, and findDevice looks at it alone. Only
// forgetVolume() lets the next findDevice search the drives afresh.
void forgetVolume();
bool volumeKnown();
// The volume a probe last looked at: the reader's once volumeKnown().
platform::VolumeId currentVolumeId();
// Takes on what a probe in another process learned: the letter, the identity block and the volume.
void adoptProbe(char letter, const uint8_t identity[kIdentitySize], const platform::VolumeId& volume, bool known);

// Why device accesses were refused since clearLinkFault(). The fault, the cancel flag, the access
// counter and the access mark below belong to the thread that sets them: a thread left stuck in a
// read of a reader that stopped answering keeps its own, and never stops or blames another's job.
enum class LinkFault {
    None,
    Cancelled,     // the job's cancel flag was raised
    Disconnected,  // the reader's volume went away or another one took its place
};
LinkFault linkFault();
void clearLinkFault();
// Takes on a fault that device accesses made elsewhere on this job's behalf ran into.
void recordLinkFault(LinkFault why);

// While set and raised, every device access fails (and says Cancelled): a job that is cancelled
// stops at its next access. nullptr clears it.
void setCancelFlag(const std::atomic<int32_t>* flag);
// Whether the cancel flag is set and raised now.
bool cancelRaised();

// While set, every device access (refused or not) counts one up here: a watcher in another
// process sees that the job still talks to the reader. nullptr clears it.
void setAccessCounter(std::atomic<uint32_t>* counter);

enum class ProbeAnswer {
    Reader,     // the drive holds the reader's files and they answered
    NotReader,  // the drive is no removable one, or its status file cannot be read
    NoAnswer,   // the drive's volume did not answer in time
};
// probeDrive, given up after the time: a volume whose server stopped answering holds up a child
// process only. The link's state is then as probeDrive leaves it, or, without an answer, as after a
// probe that found nothing.
ProbeAnswer probeDriveTimeBoxed(char letter, uint32_t milliseconds);

// One program at a time on a reader: an exclusive hold on the known volume, shared with every
// other program on this machine. Released by unlockReader(), or when the program ends. Nothing
// may touch the reader unless this says Held.
enum class ReaderHold {
    Held,         // this program holds it (now or already)
    Busy,         // another program does
    Unavailable,  // no hold could be taken on it
    Gone,         // no reader is known, or its volume is no longer there
};
ReaderHold lockReader();
void unlockReader();
} // namespace device

int findDevice();
int probeDrive(char letter);

uint32_t sendCommandSectors(uint8_t* buffer, uint32_t length);

uint32_t readStatus(uint32_t offset, uint8_t* destination, uint32_t count);
uint32_t readDataWindow(uint32_t offset, uint8_t* destination, uint32_t count);
uint32_t readDeviceFile(const std::string& path, uint8_t* destination, uint32_t count, uint32_t offset);

namespace device {
// Clears the drive letter, identity block, volume, fault, hooks and hold; only resetLinkState()
// calls it.
void resetTransportState();
} // namespace device
