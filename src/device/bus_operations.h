// The table of bus operations that scripts and jobs use to reach the cartridge.
#pragma once

#include <cstdint>

using BusRead = uint32_t (*)(uint32_t address, uint8_t* destination, uint32_t count);
using BusPairWrite = uint32_t (*)(const int32_t* addresses, const int32_t* values, uint32_t count);
using BusBlockWrite = uint32_t (*)(uint32_t address, const uint8_t* source, uint32_t length);

// Empty until the first initDevice(), filled from then on.
struct BusOperations {
    BusRead cpuRead = nullptr;
    BusRead ppuRead = nullptr;
    BusPairWrite cpuWrite = nullptr;
    BusPairWrite ppuWrite = nullptr;
    BusPairWrite cpuWriteFlash = nullptr;
    BusBlockWrite prgFlashWrite = nullptr;
    BusBlockWrite chrFlashWrite = nullptr;
    BusBlockWrite saveRamWrite = nullptr;
};

const BusOperations& busOperations();
// Whether installBusOperations() has filled the table.
bool busOperationsInstalled();
// Fills every slot; initDevice() (device_link.h) calls it before sending the initialisation command.
void installBusOperations();

// Not in the table: the script calls it directly.
uint32_t flashConfigure(const int32_t values[4]);

// The individual operations behind the write slots.
uint32_t cpuWritePairs(const int32_t* addresses, const int32_t* values, uint32_t count);
uint32_t ppuWritePairs(const int32_t* addresses, const int32_t* values, uint32_t count);
uint32_t cpuFlashWritePairs(const int32_t* addresses, const int32_t* values, uint32_t count);
uint32_t prgFlashProgram(uint32_t address, const uint8_t* source, uint32_t length);
uint32_t chrFlashProgram(uint32_t address, const uint8_t* source, uint32_t length);
uint32_t saveRamBytes(uint32_t address, const uint8_t* source, uint32_t length);

// Empties the table again; only device::resetLinkState() calls it.
void clearBusOperations();
