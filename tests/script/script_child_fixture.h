// The fixture of the script process's tests: a dump of 32 KB of PRG whose script the test writes.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "fake_job.h"
#include "script/operation_sequence.h"
#include "script/script_process.h"

inline std::string inDump(const std::string& body)
{
    return "function cpu_dump(d, size, probe) { " + body + " }\n";
}

class ScriptChild : public ::testing::Test {
protected:
    void TearDown() override { script::setSilenceLimitMs(script::kDefaultSilenceLimitMs); }

    bool run(const std::string& script)
    {
        return run(job, script);
    }
    bool run(FakeJob& which, const std::string& script)
    {
        which.prg = 0x8000;
        which.bytes.assign(16 + 0x8000, 0);
        which.cursor = 16;
        which.path = folder.write("0.nut", QByteArray::fromStdString(script));
        return script::runJobScript(&which);
    }

    std::string log() const { return log(job); }
    static std::string log(const FakeJob& which) { return which.lines.join('|').left(2000).toStdString(); }

    ScriptFolder folder;
    FakeJob job;
};
