// The device link's process-wide state as another process takes it on: a script process started
// afresh (not forked) must reach the same reader on the same volume, with the bus operations and
// the payload key the program set up, before its script sends a single command.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device/transport.h"
#include "platform/volumes.h"

namespace device {

// Where the reader's drive comes from in the exporting process.
enum class ReaderSource : uint8_t {
    System,     // the system's table of drives, which the other process sees as well
    Folder,     // a folder that replaces the table (readerRoot): the other process replaces it too
    InProcess,  // a volume served in the exporting process's memory: reachable only through it
};

struct LinkState {
    char letter = 0;
    uint8_t identity[kIdentitySize] = {};
    bool volumeKnown = false;
    platform::VolumeId volume;  // without virtualVolume, which means nothing to another process
    bool busInstalled = false;
    bool keyed = false;
    uint8_t key[8] = {};
    ReaderSource source = ReaderSource::System;
    std::string readerRoot;
};

// What this process's link holds now.
LinkState exportLinkState();
// Makes it this process's link. An in-process reader is reached through standIn, a volume that
// passes every access on to the exporting process; its volume counts as not yet known, so that
// the first access finds it again at its letter.
void importLinkState(const LinkState& state, std::shared_ptr<platform::VirtualVolume> standIn);

// As bytes, and back: false for bytes that are cut short, too long or out of range.
std::string encodeLinkState(const LinkState& state);
bool decodeLinkState(const std::string& bytes, LinkState* state);

} // namespace device
