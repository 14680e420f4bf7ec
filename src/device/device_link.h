// Finding the device's drive, sending command sectors and reading the device's files.
//
// Plain functions over process-wide state; each returns a byte count or 1/0 and never throws.
// Callers treat 0 as failure and choose the message.
#pragma once

#include <cstdint>
#include <string>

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
} // namespace device

int findDevice();
int probeDrive(char letter);

uint32_t sendCommandSectors(uint8_t* buffer, uint32_t length);
uint32_t initDevice(bool oldAdapter);
int readDeviceInfo(uint8_t* destination, int count);

uint32_t readStatus(uint32_t offset, uint8_t* destination, uint32_t count);
uint32_t readDataWindow(uint32_t offset, uint8_t* destination, uint32_t count);
uint32_t readDeviceFile(const std::string& path, uint8_t* destination, uint32_t count, uint32_t offset);

namespace device {
// Clears the process-wide state (drive letter, identity block, bus operations, cipher). The
// program never does; tests that need a fresh process state do.
void resetLinkState();
} // namespace device
