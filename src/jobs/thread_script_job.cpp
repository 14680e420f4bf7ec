#include "jobs/thread_script_job.h"

#include <new>

#include "jobs/famicom_thread.h"

script::Operation ThreadScriptJob::operation() const
{
    // The worker has refused every other code before the script phase.
    switch (static_cast<JobOperation>(thread_.operation)) {
    case JobOperation::FlashRom: return script::Operation::FlashRom;
    case JobOperation::ReadRam: return script::Operation::ReadRam;
    case JobOperation::WriteRam: return script::Operation::WriteRam;
    case JobOperation::DumpRom: break;
    }
    return script::Operation::DumpRom;
}

QString ThreadScriptJob::scriptPath() const { return thread_.scriptPath; }
int32_t ThreadScriptJob::prgSize() const { return thread_.prgSize; }
int32_t ThreadScriptJob::chrSize() const { return thread_.chrSize; }
uint32_t ThreadScriptJob::probeCrc() const { return thread_.probeCrc; }

bool ThreadScriptJob::cancelRequested() const
{
    return thread_.cancelRequested.load(std::memory_order_relaxed) == 1;
}

uint8_t* ThreadScriptJob::buffer() { return thread_.buffer; }
int32_t ThreadScriptJob::length() const { return thread_.length; }
int32_t& ThreadScriptJob::position() { return thread_.position; }
int32_t& ThreadScriptJob::chrOffset() { return thread_.chrOffset; }

void ThreadScriptJob::log(const QString& line) { emit thread_.log(line); }
void ThreadScriptJob::setProgress(int value, int max) { emit thread_.set_progress(value, max); }

SaveRamReadBack::SaveRamReadBack(FamicomThread& thread, int32_t size)
    : thread_(thread), bytes_(new (std::nothrow) uint8_t[static_cast<size_t>(size)]()), length_(size)
{
}

QString SaveRamReadBack::scriptPath() const { return thread_.scriptPath; }
uint32_t SaveRamReadBack::probeCrc() const { return thread_.probeCrc; }

bool SaveRamReadBack::cancelRequested() const
{
    return thread_.cancelRequested.load(std::memory_order_relaxed) == 1;
}

void SaveRamReadBack::log(const QString& line) { emit thread_.log(line); }
void SaveRamReadBack::setProgress(int value, int max) { emit thread_.set_progress(value, max); }
