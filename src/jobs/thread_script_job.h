// The worker's job record and signals, as the script phase sees them.
#pragma once

#include <functional>
#include <memory>

#include "jobs/cartridge_job.h"
#include "script/script_job.h"

// Where the phase's log lines and progress go: the worker's signals.
struct JobReports {
    std::function<void(const QString& line)> log;
    std::function<void(int value, int max)> progress;
};

class ThreadScriptJob final : public script::ScriptJob {
public:
    ThreadScriptJob(CartridgeJob& job, const JobReports& reports) : job_(job), reports_(reports) {}

    script::Operation operation() const override;
    QString scriptPath() const override;
    int32_t prgSize() const override;
    int32_t chrSize() const override;
    uint32_t probeCrc() const override;
    bool cancelRequested() const override;
    uint8_t* buffer() override;
    int32_t length() const override;
    int32_t& position() override;
    int32_t& chrOffset() override;
    void log(const QString& line) override;
    void setProgress(int value, int max) override;
    // The worker says that the job was cancelled, in the words of its operation.
    void scriptStoppedOnCancel() override {}

private:
    CartridgeJob& job_;
    const JobReports& reports_;
};

// A Write RAM job's look at the save RAM it is about to overwrite: the job's script reads it, as in
// a Read RAM job, into a buffer of its own; the job's cancel, log and progress are the worker's.
class SaveRamReadBack final : public script::ScriptJob {
public:
    // Without memory for size bytes the buffer is null.
    SaveRamReadBack(CartridgeJob& job, const JobReports& reports, int32_t size);

    script::Operation operation() const override { return script::Operation::ReadRam; }
    QString scriptPath() const override;
    // The save-RAM entry point takes its size from here.
    int32_t prgSize() const override { return length_; }
    int32_t chrSize() const override { return 0; }
    uint32_t probeCrc() const override;
    bool cancelRequested() const override;
    uint8_t* buffer() override { return bytes_.get(); }
    int32_t length() const override { return length_; }
    int32_t& position() override { return position_; }
    int32_t& chrOffset() override { return chrOffset_; }
    void log(const QString& line) override;
    void setProgress(int value, int max) override;
    void scriptStoppedOnCancel() override {}

private:
    CartridgeJob& job_;
    const JobReports& reports_;
    std::unique_ptr<uint8_t[]> bytes_;
    int32_t length_;
    int32_t position_ = 0;
    int32_t chrOffset_ = 0;
};
