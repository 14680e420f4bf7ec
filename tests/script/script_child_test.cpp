// The script process's bounds that a script reaches from inside: the log's budget, printing that is
// no sign of life, a cancel that takes effect within a second, the files of its own folder, and the
// job's buffer, write guard and question carried over to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <QDir>
#include <QFileInfo>

#include "device/device_link.h"
#include "devsim/nrom.h"
#include "script/script_process.h"
#include "script/write_guard.h"
#include "script_child_fixture.h"
#include "support/reader_fixture.h"
#include "support/temp_dir.h"

using namespace script;

namespace {

const QString kLogFull = "The script wrote more than 1 MB to the log and was stopped.";
const QString kSilent = "The script ran for 0.3 seconds without using the reader and was stopped.";
const QString kCancelled = "The job was cancelled; the script was stopped.";

size_t logBytes(const QStringList& lines)
{
    size_t bytes = 0;
    for (const QString& line : lines)
        bytes += static_cast<size_t>(line.toUtf8().size());
    return bytes;
}

// Printing for ever fills the log up to its budget and no further: short lines and long ones.
TEST_F(ScriptChild, APrintingScriptIsStoppedAtTheLogBudget)
{
    for (const char* text : {"", "x", "0123456789012345678901234567890123456789012345678901234567890123456789"}) {
        job.lines.clear();
        EXPECT_FALSE(run(inDump(std::string("while (true) print(\"") + text + "\");"))) << text;
        ASSERT_FALSE(job.lines.isEmpty());
        EXPECT_EQ(job.lines.last(), kLogFull) << text;
        EXPECT_LE(logBytes(job.lines), kLogBudgetBytes + static_cast<size_t>(kLogFull.size())) << text;
        EXPECT_GT(job.lines.size(), 1000) << text;
    }
}

// A script that prints now and then but never asks the reader for anything is as lost as a silent
// one; the same loop that reads the reader meanwhile is not.
TEST_F(ScriptChild, PrintingIsNoSignOfLife)
{
    setSilenceLimitMs(300);
    EXPECT_FALSE(run(inDump("while (true) { print(\"still here\"); for (local i = 0; i < 20000; i++) {} }")));
    EXPECT_TRUE(job.lines.contains(kSilent)) << log();
    EXPECT_FALSE(job.lines.contains(kLogFull)) << log();
}

// A cancel stops a script that never looks at it within about a second, long before the silence
// limit would; the time is measured, the bound is generous.
TEST_F(ScriptChild, ACancelTakesEffectWithinASecond)
{
    std::chrono::steady_clock::time_point cancelledAt;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancelledAt = std::chrono::steady_clock::now();
        job.cancel = true;
    });
    const bool ok = run(inDump("while (true) {}"));
    const auto ended = std::chrono::steady_clock::now();
    canceller.join();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(job.lines.contains(kCancelled)) << log();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ended - cancelledAt).count();
    std::printf("cancel took effect after %lld ms\n", static_cast<long long>(ms));
    EXPECT_LT(ms, 3000);
}

// A program that ends on a signal or a console's close ends its running script at once, long
// before the silence limit; the job hears of a fault. Asked again and again, since the child may
// not be running yet at first: with none, it does nothing.
TEST_F(ScriptChild, EndingTheChildNowStopsTheRunningScript)
{
    std::atomic<bool> returned{false};
    std::thread ender([&] {
        while (!returned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            endScriptChildNow();
        }
    });
    const auto started = std::chrono::steady_clock::now();
    const bool ok = run(inDump("while (true) {}"));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    returned = true;
    ender.join();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(job.lines.contains("The script engine stopped on a fault in the script.")) << log();
    EXPECT_LT(ms.count(), kDefaultSilenceLimitMs / 2);
}

// What the shipped scripts do: read their family files beside them.
TEST_F(ScriptChild, AScriptReadsFilesOfItsOwnFolder)
{
    QDir(QFileInfo(folder.write("0.nut", "")).absolutePath()).mkdir("family");
    folder.write("family/part.nut", "print(\"say:part\");");
    const bool ok = run("dofile(getstackinfos(1).src.slice(0, -\"0.nut\".len()) + \"family/part.nut\", true);\n"
                        "local f = file(getstackinfos(1).src, \"r\"); print(\"say:\" + f.len());\n"
                        + inDump("print(\"say:dump\");"));
    EXPECT_TRUE(ok) << log();
    ASSERT_EQ(job.said().size(), 3) << log();
    EXPECT_EQ(job.said()[0], "part");
    EXPECT_EQ(job.said()[2], "dump");
}

// The job's buffer crosses to the script process and back whole, zero pages and a tail shorter
// than a page among them: only the pages that hold something are copied over.
TEST_F(ScriptChild, TheJobsBufferComesBackAsItWent)
{
    job.prg = 0x8000;
    job.bytes.assign(16 + 0x8000 + 7, 0);
    job.cursor = 16;
    for (size_t at : {size_t{0}, size_t{4095}, size_t{4096 * 3}, job.bytes.size() - 1})
        job.bytes[at] = static_cast<uint8_t>(at | 1);
    const std::vector<uint8_t> before = job.bytes;
    job.path = folder.write("0.nut", QByteArray::fromStdString(inDump("")));
    EXPECT_TRUE(runJobScript(&job)) << log();
    EXPECT_EQ(job.bytes, before);
}

// A trial's job: its writes go through a guard and its question is asked after every read.
class TrialLikeJob : public FakeJob {
public:
    explicit TrialLikeJob(int32_t enoughAt) : enoughAt_(enoughAt) {}

    WriteGuard* writeGuard() override { return &guard_; }
    void writesRefused(int32_t count) override { refused = count; }
    // Enough once the cursor has passed enoughAt bytes of the PRG, which must be in the buffer by then.
    bool readEnough(const uint8_t* bytes, int32_t count) override
    {
        return count >= 16 + enoughAt_ && bytes[16] == firstPrgByte;
    }
    bool asksReadEnough() const override { return true; }

    uint8_t firstPrgByte = 0;
    int32_t refused = -1;

private:
    WriteGuard guard_;
    int32_t enoughAt_;
};

class ScriptChildOnReader : public testsupport::ReaderFixture {
protected:
    ScriptFolder folder;
};

// The script process takes over the job's guard and question: the write below $8000 is dropped and
// the program hears of it, and a question answered by the first read stops the script there, as an
// error; one never answered lets it read on. The device link's state crosses over with them.
TEST_F(ScriptChildOnReader, TheJobsGuardAndQuestionReachTheScriptProcess)
{
    const std::vector<uint8_t> prg = testsupport::patternBytes(32768, 5);
    reader->insert(std::make_unique<devsim::NromBoard>(prg, std::vector<uint8_t>(8192, 0)));
    ASSERT_EQ(findDevice(), 1);
    ASSERT_NE(initDevice(false), 0u);
    const std::string script = inDump("cpu_write(d, 0x6000, 1, 0x8000, 0); cpu_read(d, 0x8000, 0x2000); "
                                      "print(\"say:read on\"); cpu_read(d, 0xA000, 0x2000);");
    struct Case {
        int32_t enoughAt;
        bool ok;
        int32_t cursor;
        QStringList said;
    };
    for (const Case& c : {Case{0x2000, false, 16 + 0x2000, {}}, Case{0x8000, true, 16 + 0x4000, {"read on"}}}) {
        TrialLikeJob job(c.enoughAt);
        job.firstPrgByte = prg[0];
        job.prg = 0x8000;
        job.bytes.assign(16 + 0x8000, 0);
        job.cursor = 16;
        job.path = folder.write("0.nut", QByteArray::fromStdString(script));
        EXPECT_EQ(runJobScript(&job), c.ok) << c.enoughAt << " " << job.lines.join('|').toStdString();
        EXPECT_EQ(job.cursor, c.cursor) << c.enoughAt;
        EXPECT_EQ(job.said(), c.said) << c.enoughAt;
        EXPECT_EQ(job.refused, 1) << c.enoughAt;
        EXPECT_TRUE(std::equal(prg.begin(), prg.begin() + 0x2000, job.bytes.begin() + 16)) << c.enoughAt;
    }
}

} // namespace
