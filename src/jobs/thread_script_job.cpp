#include "jobs/thread_script_job.h"

#include <new>

script::Operation ThreadScriptJob::operation() const
{
    // The worker has refused every other code before the script phase.
    switch (static_cast<JobOperation>(job_.operation)) {
    case JobOperation::FlashRom: return script::Operation::FlashRom;
    case JobOperation::ReadRam: return script::Operation::ReadRam;
    case JobOperation::WriteRam: return script::Operation::WriteRam;
    case JobOperation::DumpRom: break;
    }
    return script::Operation::DumpRom;
}

QString ThreadScriptJob::scriptPath() const { return job_.scriptPath; }
int32_t ThreadScriptJob::prgSize() const { return job_.prgSize; }
int32_t ThreadScriptJob::chrSize() const { return job_.chrSize; }
uint32_t ThreadScriptJob::probeCrc() const { return job_.probeCrc; }

bool ThreadScriptJob::cancelRequested() const
{
    return job_.cancelRequested.load(std::memory_order_relaxed) == 1;
}

uint8_t* ThreadScriptJob::buffer() { return job_.buffer; }
int32_t ThreadScriptJob::length() const { return job_.length; }
int32_t& ThreadScriptJob::position() { return job_.position; }
int32_t& ThreadScriptJob::chrOffset() { return job_.chrOffset; }

void ThreadScriptJob::log(const QString& line) { reports_.log(line); }
void ThreadScriptJob::setProgress(int value, int max) { reports_.progress(value, max); }

SaveRamReadBack::SaveRamReadBack(CartridgeJob& job, const JobReports& reports, int32_t size)
    : job_(job), reports_(reports), bytes_(new (std::nothrow) uint8_t[static_cast<size_t>(size)]()), length_(size)
{
}

QString SaveRamReadBack::scriptPath() const { return job_.scriptPath; }
uint32_t SaveRamReadBack::probeCrc() const { return job_.probeCrc; }

bool SaveRamReadBack::cancelRequested() const
{
    return job_.cancelRequested.load(std::memory_order_relaxed) == 1;
}

void SaveRamReadBack::log(const QString& line) { reports_.log(line); }
void SaveRamReadBack::setProgress(int value, int max) { reports_.progress(value, max); }
