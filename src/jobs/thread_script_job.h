// The worker's job record and signals, as the script phase sees them.
#pragma once

#include "script/script_job.h"

class FamicomThread;

class ThreadScriptJob final : public script::ScriptJob {
public:
    explicit ThreadScriptJob(FamicomThread& thread) : thread_(thread) {}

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
    void setProgress(int ile, int max) override;
    // The worker says that the job was cancelled, in the words of its operation.
    void scriptStoppedOnCancel() override {}

private:
    FamicomThread& thread_;
};
