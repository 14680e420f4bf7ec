#include "script/natives.h"

#include <cstdio>
#include <vector>

#include "device/bus_operations.h"
#include "script/script_engine.h"
#include "script/write_guard.h"

namespace script {

namespace {

constexpr SQInteger kFirstValue = 3;  // stack: 1 this, 2 d, 3.. the script's values
constexpr uint32_t kMaxPairs = 8;

SQInteger raise(HSQUIRRELVM engine, const char* message)
{
    return sq_throwerror(engine, message);
}

bool integerAt(HSQUIRRELVM engine, SQInteger index, SQInteger* value)
{
    return sq_gettype(engine, index) == OT_INTEGER && SQ_SUCCEEDED(sq_getinteger(engine, index, value));
}

// A device write that reported nothing written. The engine would otherwise raise whatever error
// value an earlier call inside the library left behind, which has nothing to do with this call.
SQInteger raiseDeviceFailure(HSQUIRRELVM engine, const char* native)
{
    char message[96];
    std::snprintf(message, sizeof message, "%s: the device write failed", native);
    return raise(engine, message);
}

enum class Cursor { Position, ChrOffset };

struct BufferCall {
    const char* name;
    Cursor cursor;
    // 0xFFFF for the 16-bit address lines, 0x3FFF for the PPU's 14, 0xFFFFFFFF for the save-RAM
    // write that takes its arguments whole.
    uint32_t addressMask;
    uint32_t lengthMask;
};

struct Transfer {
    ScriptJob* job = nullptr;
    int32_t* cursor = nullptr;
    uint32_t address = 0;
    uint32_t length = 0;
};

// Argument checks and the bounds of the job's buffer. false: a script error has been raised.
bool prepareTransfer(HSQUIRRELVM engine, const BufferCall& call, Transfer* transfer)
{
    if (sq_gettop(engine) < kFirstValue + 1) {
        raise(engine, "argument number error");
        return false;
    }
    SQInteger address = 0;
    SQInteger length = 0;
    if (!integerAt(engine, kFirstValue, &address) || !integerAt(engine, kFirstValue + 1, &length)) {
        raise(engine, "argument type error");
        return false;
    }
    ScriptJob* job = jobFromArgs(engine);
    if (!job)
        return false;
    transfer->job = job;
    transfer->cursor = call.cursor == Cursor::Position ? &job->position() : &job->chrOffset();
    transfer->address = static_cast<uint32_t>(address) & call.addressMask;
    transfer->length = static_cast<uint32_t>(length) & call.lengthMask;
    // Never past either end of the buffer, whatever the script asks for.
    const int64_t start = *transfer->cursor;
    if (start < 0 || start + static_cast<int64_t>(transfer->length) > job->length()) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "%s: %u bytes asked at buffer offset %lld, past the end of the %d-byte buffer", call.name,
                      static_cast<unsigned>(transfer->length), static_cast<long long>(start),
                      static_cast<int>(job->length()));
        raise(engine, message);
        return false;
    }
    return true;
}

void advance(const Transfer& transfer, uint32_t count)
{
    *transfer.cursor += static_cast<int32_t>(count);
    transfer.job->setProgress(*transfer.cursor, transfer.job->length());
}

SQInteger bufferRead(HSQUIRRELVM engine, const BufferCall& call, BusRead read)
{
    Transfer transfer;
    if (!prepareTransfer(engine, call, &transfer))
        return SQ_ERROR;
    const uint32_t got = !read ? 0 : read(transfer.address, transfer.job->buffer() + *transfer.cursor, transfer.length);
    // A short read advances by what arrived; a read never claims more than it was asked for.
    advance(transfer, got < transfer.length ? got : transfer.length);
    // Refused for a cancel: the script stops here rather than run on through reads that all fail.
    if (got < transfer.length && stoppedByCancel()) {
        char message[96];
        std::snprintf(message, sizeof message, "%s: the job was cancelled", call.name);
        return raise(engine, message);
    }
    if (transfer.job->readEnough(transfer.job->buffer(), *transfer.cursor)) {
        char message[96];
        std::snprintf(message, sizeof message, "%s: read enough", call.name);
        return raise(engine, message);
    }
    return 0;
}

SQInteger bufferWrite(HSQUIRRELVM engine, const BufferCall& call, BusBlockWrite write)
{
    Transfer transfer;
    if (!prepareTransfer(engine, call, &transfer))
        return SQ_ERROR;
    // A zero-length call has nothing to send, and its zero result would read as a failed write.
    if (transfer.length == 0) {
        advance(transfer, 0);
        return 0;
    }
    uint8_t* source = transfer.job->buffer() + *transfer.cursor;
    const uint32_t put = !write ? 0 : write(transfer.address, source, transfer.length);
    if (put == 0)
        return raiseDeviceFailure(engine, call.name);
    advance(transfer, transfer.length);
    return 0;
}

// guarded: the writes pass the job's write guard, if it has one.
SQInteger pairWrite(HSQUIRRELVM engine, const char* name, BusPairWrite write, bool guarded)
{
    const SQInteger top = sq_gettop(engine);
    if (top < kFirstValue + 1)
        return raise(engine, "argument number error");
    int32_t addresses[kMaxPairs];
    int32_t values[kMaxPairs];
    uint32_t pairs = 0;
    for (SQInteger index = kFirstValue; index + 1 <= top && pairs < kMaxPairs; index += 2, ++pairs) {
        SQInteger address = 0;
        SQInteger value = 0;
        if (!integerAt(engine, index, &address) || !integerAt(engine, index + 1, &value))
            return raise(engine, "argument type error");
        addresses[pairs] = static_cast<int32_t>(address);
        values[pairs] = static_cast<int32_t>(value);
    }
    if (guarded) {
        ScriptJob* job = jobFromArgs(engine);
        if (!job)
            return SQ_ERROR;
        if (WriteGuard* guard = job->writeGuard()) {
            pairs = guard->keepSafe(addresses, values, pairs);
            job->writesRefused(guard->refused());
            // Nothing left to send is no failed write.
            if (pairs == 0)
                return 0;
        }
    }
    if (!write || write(addresses, values, pairs) == 0)
        return raiseDeviceFailure(engine, name);
    return 0;
}

struct FindCall {
    const char* name;
    uint32_t addressMask;
    uint32_t spaceEnd;  // one past the last address of the space the region must stay inside
};

// The region is read into a buffer of the native's own: the job's buffer and cursors stay untouched.
SQInteger find(HSQUIRRELVM engine, const FindCall& call, BusRead read)
{
    if (sq_gettop(engine) < kFirstValue + 2)
        return raise(engine, "argument number error");
    SQInteger start = 0;
    SQInteger length = 0;
    SQInteger value = 0;
    if (!integerAt(engine, kFirstValue, &start) || !integerAt(engine, kFirstValue + 1, &length)
        || !integerAt(engine, kFirstValue + 2, &value))
        return raise(engine, "argument type error");
    if (!jobFromArgs(engine))
        return SQ_ERROR;
    char message[160];
    const uint32_t first = static_cast<uint32_t>(start) & call.addressMask;
    if (length < 0 || first + static_cast<uint64_t>(length) > call.spaceEnd) {
        std::snprintf(message, sizeof message, "%s: %lld bytes from $%04X do not fit below $%04X", call.name,
                      static_cast<long long>(length), static_cast<unsigned>(first), static_cast<unsigned>(call.spaceEnd));
        return raise(engine, message);
    }
    if (value < 0 || value > 0xFF) {
        std::snprintf(message, sizeof message, "%s: %lld is not a byte value", call.name, static_cast<long long>(value));
        return raise(engine, message);
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    const uint32_t count = static_cast<uint32_t>(length);
    if (count != 0 && (!read || read(first, bytes.data(), count) != count)) {
        // A partial region could hide the byte and send the script to a conflicting address.
        std::snprintf(message, sizeof message, "%s: the device read failed", call.name);
        return raise(engine, message);
    }
    SQInteger found = -1;
    for (uint32_t k = 0; k < count; ++k)
        if (bytes[k] == value) {
            found = first + k;
            break;
        }
    sq_pushinteger(engine, found);
    return 1;
}

const FindCall kCpuFind{"cpu_find", 0xFFFF, 0x10000};
const FindCall kPpuFind{"ppu_find", 0x3FFF, 0x4000};

const BufferCall kCpuRead{"cpu_read", Cursor::Position, 0xFFFF, 0xFFFF};
const BufferCall kPpuRead{"ppu_read", Cursor::ChrOffset, 0x3FFF, 0xFFFF};
const BufferCall kPrgFlash{"prg_flash", Cursor::Position, 0xFFFF, 0xFFFF};
const BufferCall kChrFlash{"chr_flash", Cursor::ChrOffset, 0xFFFF, 0xFFFF};
const BufferCall kRamRead{"ram_read_write", Cursor::Position, 0xFFFF, 0xFFFF};
const BufferCall kRamWrite{"ram_read_write", Cursor::Position, 0xFFFFFFFF, 0xFFFFFFFF};

// A flash job's buffer is the whole .nes file: its PRG follows the 16-byte header.
constexpr int64_t kFlashPrgStart = 16;

// prg_flash(d, address, length, offset): the same bytes again, for boards whose chip is larger than
// the image and must hold it more than once. The cursor has passed them already or will pass them
// in its own call, so it stays where it is.
SQInteger prgFlashFrom(HSQUIRRELVM engine)
{
    SQInteger address = 0;
    SQInteger length = 0;
    SQInteger offset = 0;
    if (!integerAt(engine, kFirstValue, &address) || !integerAt(engine, kFirstValue + 1, &length)
        || !integerAt(engine, kFirstValue + 2, &offset))
        return raise(engine, "argument type error");
    ScriptJob* job = jobFromArgs(engine);
    if (!job)
        return SQ_ERROR;
    const uint32_t bytes = static_cast<uint32_t>(length) & kPrgFlash.lengthMask;
    if (offset < 0 || offset > job->prgSize() || offset + bytes > job->prgSize()
        || kFlashPrgStart + offset + bytes > job->length()) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "prg_flash: %u bytes asked at PRG offset %lld, past the end of the %d-byte PRG",
                      static_cast<unsigned>(bytes), static_cast<long long>(offset), static_cast<int>(job->prgSize()));
        return raise(engine, message);
    }
    if (bytes == 0)
        return 0;
    const BusBlockWrite write = busOperations().prgFlashWrite;
    uint8_t* source = job->buffer() + kFlashPrgStart + offset;
    if (!write || write(static_cast<uint32_t>(address) & kPrgFlash.addressMask, source, bytes) == 0)
        return raiseDeviceFailure(engine, kPrgFlash.name);
    return 0;
}

} // namespace

SQInteger nativeCpuRead(HSQUIRRELVM engine)
{
    return bufferRead(engine, kCpuRead, busOperations().cpuRead);
}

SQInteger nativePpuRead(HSQUIRRELVM engine)
{
    return bufferRead(engine, kPpuRead, busOperations().ppuRead);
}

SQInteger nativePrgFlash(HSQUIRRELVM engine)
{
    if (sq_gettop(engine) >= kFirstValue + 2)
        return prgFlashFrom(engine);
    return bufferWrite(engine, kPrgFlash, busOperations().prgFlashWrite);
}

SQInteger nativeChrFlash(HSQUIRRELVM engine)
{
    return bufferWrite(engine, kChrFlash, busOperations().chrFlashWrite);
}

SQInteger nativeRamRead(HSQUIRRELVM engine)
{
    return bufferRead(engine, kRamRead, busOperations().cpuRead);
}

SQInteger nativeRamWrite(HSQUIRRELVM engine)
{
    return bufferWrite(engine, kRamWrite, busOperations().saveRamWrite);
}

SQInteger nativeCpuWrite(HSQUIRRELVM engine)
{
    return pairWrite(engine, "cpu_write", busOperations().cpuWrite, true);
}

SQInteger nativePpuWrite(HSQUIRRELVM engine)
{
    return pairWrite(engine, "ppu_write", busOperations().ppuWrite, false);
}

SQInteger nativeCpuWriteFlash(HSQUIRRELVM engine)
{
    return pairWrite(engine, "cpu_write_flash", busOperations().cpuWriteFlash, true);
}

SQInteger nativeCpuFind(HSQUIRRELVM engine)
{
    return find(engine, kCpuFind, busOperations().cpuRead);
}

SQInteger nativePpuFind(HSQUIRRELVM engine)
{
    return find(engine, kPpuFind, busOperations().ppuRead);
}

SQInteger nativeFlashConfigure(HSQUIRRELVM engine)
{
    if (sq_gettop(engine) < kFirstValue + 3)
        return raise(engine, "argument number error");
    int32_t values[4];
    for (int k = 0; k < 4; ++k) {
        SQInteger value = 0;
        if (!integerAt(engine, kFirstValue + k, &value))
            return raise(engine, "argument type error");
        values[k] = static_cast<int32_t>(value);
    }
    if (flashConfigure(values) == 0)
        return raiseDeviceFailure(engine, "flash_configure");
    return 0;
}

} // namespace script
