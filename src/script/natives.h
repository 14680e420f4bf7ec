// The native functions that mapper scripts call: cpu_read, ppu_read, prg_flash, chr_flash,
// ram_read_write (read and write variants), cpu_write, ppu_write, cpu_write_flash,
// flash_configure, and the searches cpu_find and ppu_find. Each checks its own arguments and makes
// one bus operation.
#pragma once

#include <squirrel.h>

namespace script {

// Buffer family: (d, address, length), moving data between the job's buffer and the cartridge.
// prg_flash also takes (d, address, length, offset): PRG bytes of the image from offset on, leaving
// the cursor alone, so that a chip larger than the image can hold it more than once.
SQInteger nativeCpuRead(HSQUIRRELVM engine);
SQInteger nativePpuRead(HSQUIRRELVM engine);
SQInteger nativePrgFlash(HSQUIRRELVM engine);
SQInteger nativeChrFlash(HSQUIRRELVM engine);
// ram_read_write in a save-RAM read: cpu_read under the name the script called it by.
SQInteger nativeRamRead(HSQUIRRELVM engine);
SQInteger nativeRamWrite(HSQUIRRELVM engine);

// Pairs family: (d, address 1, byte 1, ... up to 8 pairs), one batch per call.
SQInteger nativeCpuWrite(HSQUIRRELVM engine);
SQInteger nativePpuWrite(HSQUIRRELVM engine);
SQInteger nativeCpuWriteFlash(HSQUIRRELVM engine);

// (d, four values) for the device's flash programming.
SQInteger nativeFlashConfigure(HSQUIRRELVM engine);

// Search family: (d, start, length, value) reads the region once and gives the script the first
// address whose byte equals value, or -1. Boards with bus conflicts need it: their latch sees the
// written value ANDed with the ROM byte at the written address, so a script writes each value where
// the ROM already holds it.
SQInteger nativeCpuFind(HSQUIRRELVM engine);
SQInteger nativePpuFind(HSQUIRRELVM engine);

} // namespace script
