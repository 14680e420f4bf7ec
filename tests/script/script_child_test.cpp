// The script process's bounds that a script reaches from inside: the log's budget, printing that is
// no sign of life, a cancel that takes effect within a second, and the files the script may open.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/syscall.h>
#include <unistd.h>

#include "fake_job.h"
#include "script/operation_sequence.h"
#include "script/script_process.h"

using namespace script;

namespace {

const QString kLogFull = "The script wrote more than 1 MB to the log and was stopped.";
const QString kSilent = "The script ran for 0.3 seconds without using the reader and was stopped.";
const QString kCancelled = "The job was cancelled; the script was stopped.";

std::string inDump(const std::string& body)
{
    return "function cpu_dump(d, size, probe) { " + body + " }\n";
}

size_t logBytes(const QStringList& lines)
{
    size_t bytes = 0;
    for (const QString& line : lines)
        bytes += static_cast<size_t>(line.toUtf8().size());
    return bytes;
}

class ScriptChild : public ::testing::Test {
protected:
    void TearDown() override { setSilenceLimitMs(kDefaultSilenceLimitMs); }

    bool run(const std::string& script)
    {
        job.prg = 0x8000;
        job.bytes.assign(16 + 0x8000, 0);
        job.cursor = 16;
        job.path = folder.write("0.nut", QByteArray::fromStdString(script));
        return runJobScript(&job);
    }

    std::string log() const { return job.lines.join('|').left(2000).toStdString(); }

    ScriptFolder folder;
    FakeJob job;
};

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

bool kernelConfines()
{
    return syscall(SYS_landlock_create_ruleset, nullptr, 0, 1u) >= 1;
}

struct RefusedCase {
    const char* name;
    const char* body;      // %1: the path
    const char* path;      // OUT: a new file outside the script's folder; HERE: a new one in it
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedOpens : public ScriptChild, public ::testing::WithParamInterface<RefusedCase> {};

// A script opens nothing outside its own folder, and writes nothing even there; the script error
// names the path.
TEST_P(RefusedOpens, FailWithAScriptErrorNamingThePath)
{
    if (!kernelConfines())
        GTEST_SKIP() << "this kernel has no Landlock";
    const RefusedCase& c = GetParam();
    QTemporaryDir outside;
    QString path = QString::fromLatin1(c.path);
    if (path == "OUT")
        path = QDir(outside.path()).filePath("x");
    else if (path == "HERE")
        path = QFileInfo(folder.write("0.nut", "")).absolutePath() + "/written.nut";
    const std::string body = QString::fromLatin1(c.body).arg(path).toStdString();
    EXPECT_FALSE(run(inDump(body)));
    const QString report = job.lines.join(QString());
    EXPECT_TRUE(report.contains("AN ERROR HAS OCCURED [cannot open")) << log();
    EXPECT_TRUE(report.contains("'" + path + "': Permission denied")) << log();
    if (path != QLatin1String(c.path)) {
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Opens, RefusedOpens,
    ::testing::Values(RefusedCase{"ReadPasswd", "file(\"%1\", \"r\");", "/etc/passwd"},
                      RefusedCase{"DoFileOutside", "dofile(\"%1\");", "/etc/passwd"},
                      RefusedCase{"WriteOutside", "local f = file(\"%1\", \"w\"); f.writen(1, 'b');", "OUT"},
                      RefusedCase{"WriteInOwnFolder", "file(\"%1\", \"w\");", "HERE"},
                      RefusedCase{"SaveClosureOutside", "writeclosuretofile(\"%1\", function() {});", "OUT"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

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

} // namespace
