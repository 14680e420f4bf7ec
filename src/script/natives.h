// The native functions that mapper scripts call: cpu_read, ppu_read, prg_flash, chr_flash,
// ram_read_write (read and write variants), cpu_write, ppu_write, cpu_write_flash and
// flash_configure. Each checks its own arguments and makes one bus operation.
#pragma once

#include <squirrel.h>

namespace script {

// Buffer family: (d, address, length), moving data between the job's buffer and the cartridge.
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

} // namespace script
