#include "script/operation_sequence.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <QFile>

#include "script/busy_wait.h"
#include "script/engine_limits.h"
#include "script/job_words.h"
#include "script/natives.h"
#include "script/script_engine.h"
#include "script/script_process.h"
#include "script/source_nesting.h"

namespace script {

namespace {

constexpr int kPollIntervalMs = 1000;
constexpr int kCancelLookMs = 100;
constexpr uint32_t kPrgPollAddress = 0xE000;
constexpr uint32_t kChrPollAddress = 0x0000;

struct Native {
    const char* name;
    SQFUNCTION function;
};

void registerNatives(HSQUIRRELVM engine, Operation operation)
{
    static const Native dump[] = {{"cpu_write", nativeCpuWrite}, {"cpu_read", nativeCpuRead},
                                  {"ppu_read", nativePpuRead},   {"cpu_find", nativeCpuFind},
                                  {"ppu_find", nativePpuFind}};
    // A flash script reads its chip's software ID through cpu_find.
    static const Native flash[] = {{"cpu_write", nativeCpuWrite},         {"ppu_write", nativePpuWrite},
                                   {"flash_configure", nativeFlashConfigure}, {"cpu_write_flash", nativeCpuWriteFlash},
                                   {"prg_flash", nativePrgFlash},         {"chr_flash", nativeChrFlash},
                                   {"cpu_find", nativeCpuFind}};
    // Both save-RAM jobs call ram_read_write; the job's direction decides which native it is.
    static const Native readRam[] = {
        {"cpu_write", nativeCpuWrite}, {"ram_read_write", nativeRamRead}, {"cpu_find", nativeCpuFind}};
    static const Native writeRam[] = {
        {"cpu_write", nativeCpuWrite}, {"ram_read_write", nativeRamWrite}, {"cpu_find", nativeCpuFind}};

    auto add = [engine](const auto& natives) {
        for (const Native& native : natives)
            registerNative(engine, native.name, native.function);
    };
    switch (operation) {
    case Operation::DumpRom: add(dump); break;
    case Operation::FlashRom: add(flash); break;
    case Operation::ReadRam: add(readRam); break;
    case Operation::WriteRam: add(writeRam); break;
    }
}

// One entry point, framed by its phase lines; true when it ran without error. A phase that a
// cancel cut short did not finish, and nothing follows it.
bool phase(HSQUIRRELVM engine, ScriptJob* job, const QString& start, const char* entry, int32_t first,
           int32_t second, const QString& finish)
{
    job->log(start);
    const SQRESULT result = callScriptFunction(engine, entry, job, {first, second});
    if (stoppedByCancel())
        return false;
    job->log(finish);
    return SQ_SUCCEEDED(result);
}

bool dumpRom(HSQUIRRELVM engine, ScriptJob* job)
{
    const auto crc = static_cast<int32_t>(job->probeCrc());
    // Every phase runs, but a failed one fails the dump: its bytes are missing from the image. A
    // dump without PRG (an identification's look at CHR alone) has only the CHR phase.
    bool ok = !job->dumpsPrg()
              || phase(engine, job, JobWords::tr("Start dump PRG..."), "cpu_dump", job->prgSize(), crc,
                       JobWords::tr("Dump PRG finish."));
    if (job->chrSize() != 0 && !stoppedByCancel())
        ok = phase(engine, job, JobWords::tr("Start dump CHR..."), "ppu_dump", job->chrSize(),
                   crc, JobWords::tr("Dump CHR finish."))
             && ok;
    return ok;
}

bool definesFunction(HSQUIRRELVM engine, const char* name)
{
    const SQInteger top = sq_gettop(engine);
    sq_pushroottable(engine);
    sq_pushstring(engine, name, -1);
    const bool found = SQ_SUCCEEDED(sq_get(engine, -2))
                       && (sq_gettype(engine, -1) == OT_CLOSURE || sq_gettype(engine, -1) == OT_NATIVECLOSURE);
    sq_settop(engine, top);
    return found;
}

bool flashRom(HSQUIRRELVM engine, ScriptJob* job)
{
    const int32_t prg = job->prgSize();
    const int32_t chr = job->chrSize();
    // Without its erase the wait below would poll for ever for an erase that was never sent.
    const char* const needed[] = {"cpu_erase", "cpu_flash", chr != 0 ? "ppu_erase" : "cpu_erase",
                                  chr != 0 ? "ppu_flash" : "cpu_flash"};
    for (const char* entry : needed)
        if (!definesFunction(engine, entry)) {
            job->log(JobWords::tr("This board cannot be flashed: its mapper script has no erase or flash "
                                  "entry point."));
            return false;
        }
    // An erase that ran counts only through the chip, which the wait reads; one that raised an
    // error (a script refusing the image) never started, so there is nothing to wait for.
    job->log(JobWords::tr("Start erase PRG..."));
    if (SQ_FAILED(callScriptFunction(engine, "cpu_erase", job, {prg, prg})))
        return false;
    if (pollErased(job, busOperations().cpuRead, kPrgPollAddress) != EraseWait::Erased)
        return false;
    job->log(JobWords::tr("Erase PRG finish."));
    if (chr != 0) {
        job->log(JobWords::tr("Start erase CHR..."));
        if (SQ_FAILED(callScriptFunction(engine, "ppu_erase", job, {chr, chr})))
            return false;
        if (pollErased(job, busOperations().ppuRead, kChrPollAddress) != EraseWait::Erased)
            return false;
        job->log(JobWords::tr("Erase CHR finish."));
    }
    bool ok = phase(engine, job, JobWords::tr("Start flash PRG..."), "cpu_flash", prg, prg,
                    JobWords::tr("Flash PRG finish."));
    if (chr != 0 && !stoppedByCancel())
        ok = phase(engine, job, JobWords::tr("Start flash CHR..."), "ppu_flash", chr, chr,
                   JobWords::tr("Flash CHR finish."))
             && ok;
    return ok;
}

} // namespace

bool runScriptPhase(ScriptJob* job)
{
    HSQUIRRELVM engine = openScriptVm(job);
    if (!engine) {
        job->log(JobWords::tr("dump core script error\n"));
        return false;
    }
    limitCallDepth(engine);
    registerNatives(engine, job->operation());
    const bool ok = runOperationSequence(engine, job);
    closeScriptVm(engine);
    return ok;
}

namespace {

// A nest too deep for the engine's compiler is refused before any engine sees it. A file that
// cannot be read is left to the engine, which reports it as it always does.
bool nestingFits(ScriptJob* job)
{
    QFile file(job->scriptPath());
    if (!file.open(QIODevice::ReadOnly) || sourceNesting(file.readAll()) <= kMaxSourceNesting)
        return true;
    job->log(JobWords::tr("The script nests brackets deeper than %1 levels.")
                 .arg(kMaxSourceNesting));
    job->log(JobWords::tr("dump core script error\n"));
    return false;
}

} // namespace

bool runJobScript(ScriptJob* job)
{
    return nestingFits(job) && runIsolated(job, runScriptPhase);
}

bool runOperationSequence(HSQUIRRELVM engine, ScriptJob* job)
{
    if (SQ_FAILED(loadScript(engine, job->scriptPath()))) {
        // A top level stopped by a cancel is no broken script.
        if (!stoppedByCancel())
            job->log(JobWords::tr("dump core script error\n"));
        return false;
    }
    job->scriptLoaded();
    const int32_t ramSize = job->prgSize();
    switch (job->operation()) {
    case Operation::ReadRam:
        return phase(engine, job, JobWords::tr("Start read SRAM..."), "ram_dump", ramSize,
                     ramSize, JobWords::tr("SRAM read finish."));
    case Operation::WriteRam:
        return phase(engine, job, JobWords::tr("Start write SRAM..."), "ram_dump", ramSize,
                     ramSize, JobWords::tr("SRAM write finish."));
    case Operation::DumpRom:
        return dumpRom(engine, job);
    case Operation::FlashRom:
        return flashRom(engine, job);
    }
    return false;
}

EraseWait pollErased(ScriptJob* job, BusRead read, uint32_t address)
{
    // Meanwhile the progress is busy (a maximum of 0), its value the whole seconds waited; then
    // back to where the job's cursor stands, which the next transfer moves on from.
    int64_t waitedMs = 0;
    int shownSeconds = 0;
    job->setProgress(0, 0);
    const auto end = [job](EraseWait result) {
        job->setProgress(job->position(), job->length());
        return result;
    };
    for (;;) {
        // A cancel cuts the wait short; the poll still runs, so that a cancelled link records why.
        for (int waited = 0; waited < kPollIntervalMs && !job->cancelRequested();) {
            const int step = busyWait(std::min(kCancelLookMs, kPollIntervalMs - waited));
            waited += step;
            waitedMs += step;
            const int seconds = static_cast<int>(std::min<int64_t>(waitedMs / 1000, INT_MAX));
            if (seconds != shownSeconds) {
                shownSeconds = seconds;
                job->setProgress(seconds, 0);
            }
        }
        uint8_t byte = 0;
        const bool answered = read && read(address, &byte, 1) != 0;
        if (answered && byte == 0xFF)
            return end(EraseWait::Erased);
        if (job->cancelRequested())
            return end(EraseWait::Cancelled);
        // A reader that has gone would be waited for in vain.
        if (!answered) {
            job->log(JobWords::tr("The reader did not answer during the erase wait."));
            return end(EraseWait::ReadFailed);
        }
    }
}

} // namespace script
