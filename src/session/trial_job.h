// One trial of identification: a candidate board's own dump entry point run on a cartridge nobody
// has named, its writes through the write guard, its reading stopped as soon as it answers.
#pragma once

#include <functional>
#include <vector>

#include "script/script_job.h"
#include "script/write_guard.h"
#include "session/prefix_search.h"

class TrialJob final : public script::ScriptJob {
public:
    // Dumps prgSize bytes of PRG and chrSize of CHR, into a buffer of its own; search holds the
    // question of the PRG when chrSize is 0, of the CHR otherwise (with prgSize 0 the PRG phase is
    // left out). alive is called for every sign of progress, from the thread that runs the trial;
    // the device link's cancel flag on that thread cancels it.
    TrialJob(const QString& scriptPath, int32_t prgSize, int32_t chrSize, uint32_t probeCrc, PrefixSearch search,
             bool lowWritesAllowed, std::function<void()> alive);

    // Runs the script; what it read matches these listed prefixes.
    std::vector<PrefixSearch::Match> run();
    int32_t refusedWrites() const { return refused_; }

    script::Operation operation() const override { return script::Operation::DumpRom; }
    QString scriptPath() const override { return scriptPath_; }
    int32_t prgSize() const override { return prgSize_; }
    int32_t chrSize() const override { return chrSize_; }
    uint32_t probeCrc() const override { return probeCrc_; }
    bool cancelRequested() const override;
    bool dumpsPrg() const override { return prgSize_ != 0; }
    uint8_t* buffer() override { return bytes_.data(); }
    int32_t length() const override { return static_cast<int32_t>(bytes_.size()); }
    int32_t& position() override { return position_; }
    int32_t& chrOffset() override { return chrOffset_; }
    // A wrong board's script says all sorts of things; nobody reads them.
    void log(const QString&) override {}
    void setProgress(int, int) override;
    void scriptStoppedOnCancel() override {}
    script::WriteGuard* writeGuard() override { return &guard_; }
    void writesRefused(int32_t count) override { refused_ = count; }
    bool readEnough(const uint8_t* bytes, int32_t count) override;
    bool asksReadEnough() const override { return true; }

private:
    QString scriptPath_;
    int32_t prgSize_;
    int32_t chrSize_;
    uint32_t probeCrc_;
    PrefixSearch search_;
    script::WriteGuard guard_;
    std::function<void()> alive_;
    std::vector<uint8_t> bytes_;
    int32_t position_ = 0;
    int32_t chrOffset_;
    int32_t refused_ = 0;
};
