// The engine host: print, entry-point calls, the stack, the job pointer and engine isolation.
#include <gtest/gtest.h>

#include "fake_job.h"
#include "script/natives.h"
#include "script/script_engine.h"

using namespace script;

namespace {

class ScriptEngineTest : public ::testing::Test {
protected:
    void TearDown() override { closeScriptVm(engine); }

    void open(const QByteArray& text)
    {
        engine = openScriptVm(&job);
        ASSERT_NE(engine, nullptr);
        registerNative(engine, "cpu_read", nativeCpuRead);
        registerNative(engine, "ppu_read", nativePpuRead);
        registerNative(engine, "prg_flash", nativePrgFlash);
        registerNative(engine, "ram_read_write", nativeRamWrite);
        registerNative(engine, "cpu_write", nativeCpuWrite);
        registerNative(engine, "cpu_write_flash", nativeCpuWriteFlash);
        registerNative(engine, "flash_configure", nativeFlashConfigure);
        ASSERT_TRUE(SQ_SUCCEEDED(loadScript(engine, folder.write("test.nut", text))));
    }

    FakeJob job;
    ScriptFolder folder;
    HSQUIRRELVM engine = nullptr;
};

TEST_F(ScriptEngineTest, PrintIsCutAt1022Bytes)
{
    open("local s = \"\"; for (local i = 0; i < 1500; i++) s += \"x\"; print(s + \"\\n\");");
    ASSERT_EQ(job.lines.size(), 1);
    EXPECT_EQ(job.lines[0], QString(1022, QLatin1Char('x')));
}

TEST_F(ScriptEngineTest, PrintPassesLineBreaksAndUtf8On)
{
    open("print(\"a\\nb\\n\"); print(\"\\xc3\\xa9\");");
    EXPECT_EQ(job.lines, (QStringList{"a\nb\n", QString::fromUtf8("\xc3\xa9")}));
}

TEST_F(ScriptEngineTest, MissingEntryPointLeavesStackAndLogAlone)
{
    open("function present(d, a, b) {}");
    const SQInteger top = sq_gettop(engine);
    EXPECT_EQ(callScriptFunction(engine, "absent", &job, {1, 2}), -1);
    EXPECT_EQ(sq_gettop(engine), top);
    EXPECT_TRUE(job.lines.isEmpty());
    EXPECT_EQ(callScriptFunction(engine, "present", &job, {1, 2}), 0);
    EXPECT_EQ(sq_gettop(engine), top);
}

TEST_F(ScriptEngineTest, ReturnValueIsDiscardedAndErrorsFail)
{
    open("function gives(d, a, b) { return 42; }\n"
         "function raises(d, a, b) { throw \"no\"; }");
    const SQInteger top = sq_gettop(engine);
    EXPECT_EQ(callScriptFunction(engine, "gives", &job, {0, 0}), 0);
    EXPECT_LT(callScriptFunction(engine, "raises", &job, {0, 0}), 0);
    EXPECT_EQ(sq_gettop(engine), top);
}

// The report of an uncaught error: its heading with the error's text, then the call stack with
// each level's locals.
TEST_F(ScriptEngineTest, UncaughtErrorsAreReportedWithTheCallStack)
{
    open("function raises(d, a, b) { local depth = 7; throw \"no luck\"; }\n"
         "function raisesATable(d, a, b) { throw {}; }");
    EXPECT_LT(callScriptFunction(engine, "raises", &job, {0, 0}), 0);
    const QString report = job.lines.join(QString());
    EXPECT_TRUE(report.startsWith("\nAN ERROR HAS OCCURED [no luck]\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("CALLSTACK")) << report.toStdString();
    EXPECT_TRUE(report.contains("raises")) << report.toStdString();
    EXPECT_TRUE(report.contains("LOCALS")) << report.toStdString();
    EXPECT_TRUE(report.contains("[depth] 7")) << report.toStdString();
    job.lines.clear();
    EXPECT_LT(callScriptFunction(engine, "raisesATable", &job, {0, 0}), 0);
    ASSERT_FALSE(job.lines.isEmpty());
    EXPECT_EQ(job.lines[0], "\nAN ERROR HAS OCCURED [unknown]\n");
}

// A coroutine runs on an engine of its own; what it prints and raises still reaches the job's log.
TEST_F(ScriptEngineTest, CoroutineOutputReachesTheLog)
{
    open("function body() { print(\"say:from the coroutine\"); suspend(1); throw \"late\"; }\n"
         "function run(d, a, b) { local co = newthread(body); co.call(); co.wakeup(); }");
    EXPECT_LT(callScriptFunction(engine, "run", &job, {0, 0}), 0);
    EXPECT_EQ(job.said(), QStringList{"from the coroutine"});
    EXPECT_TRUE(job.lines.join(QString()).contains("AN ERROR HAS OCCURED [late]")) << job.lines.join('|').toStdString();
}

TEST_F(ScriptEngineTest, ArgumentsArriveSignExtendedWithTheJobAsD)
{
    open("function entry(d, a, b) { print(\"say:\" + (d != null) + \" \" + a + \" \" + b); }");
    EXPECT_EQ(callScriptFunction(engine, "entry", &job, {static_cast<int32_t>(0x80000000u), -1}), 0);
    EXPECT_EQ(callScriptFunction(engine, "entry", &job, {0x7FFFFFFF, 0}), 0);
    EXPECT_EQ(job.said(), (QStringList{"true -2147483648 -1", "true 2147483647 0"}));
}

// The argument rules of every native family. Each call runs before anything reaches a device:
// no device is installed here, so a call that got past its checks would fail differently.
TEST_F(ScriptEngineTest, NativesRejectBadArguments)
{
    struct Case {
        const char* call;
        const char* message;
    };
    const Case cases[] = {
        {"cpu_read(d, 0x8000)", "argument number error"},
        {"cpu_read(d)", "argument number error"},
        {"cpu_read(d, 1.0, 16)", "argument type error"},
        {"cpu_read(d, 0x8000, \"16\")", "argument type error"},
        {"cpu_read(\"d\", 1.0, 16)", "argument type error"},  // integers are checked before d
        {"cpu_read(\"d\", 0x8000, 16)", "1st argument must be d (userpointer)"},
        {"ppu_read(null, 0, 16)", "1st argument must be d (userpointer)"},
        {"prg_flash(d, 0x8000, null)", "argument type error"},
        {"ram_read_write(d, 0x6000)", "argument number error"},
        {"cpu_write(d, 0x8000)", "argument number error"},
        {"cpu_write(d, 0x8000, 1.0)", "argument type error"},
        {"cpu_write(d, 0x8000, 0, \"a\", 0)", "argument type error"},
        {"cpu_write_flash(d, true, 0)", "argument type error"},
        {"flash_configure(d, 1, 2, 3)", "argument number error"},
        {"flash_configure(d, 1, 2, 3, 4.0)", "argument type error"},
        {"flash_configure(d, 1.0, 2, 3)", "argument number error"},
    };
    QByteArray text = "function check(d, a, b) {\n";
    for (const Case& c : cases)
        text += QByteArray("  try { ") + c.call + "; print(\"say:passed\"); } catch (e) { print(\"say:\" + e); }\n";
    text += "}\n";
    open(text);
    job.bytes.assign(64, 0);
    ASSERT_EQ(callScriptFunction(engine, "check", &job, {0, 0}), 0);
    const QStringList said = job.said();
    ASSERT_EQ(said.size(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(said[static_cast<int>(i)], QString::fromLatin1(cases[i].message)) << cases[i].call;
    EXPECT_EQ(job.cursor, 0);
    EXPECT_TRUE(job.progress.empty());
}

TEST(ScriptEngineIsolation, TwoJobsShareNoScriptState)
{
    ScriptFolder folder;
    const QString first = folder.write("first.nut", "::leaked <- 1;");
    const QString second = folder.write("second.nut", "print(\"say:\" + (\"leaked\" in getroottable()));");
    FakeJob jobA;
    FakeJob jobB;
    HSQUIRRELVM a = openScriptVm(&jobA);
    ASSERT_TRUE(SQ_SUCCEEDED(loadScript(a, first)));
    closeScriptVm(a);
    HSQUIRRELVM b = openScriptVm(&jobB);
    ASSERT_TRUE(SQ_SUCCEEDED(loadScript(b, second)));
    closeScriptVm(b);
    EXPECT_EQ(jobB.said(), QStringList{"false"});
    EXPECT_TRUE(jobA.lines.isEmpty());
}

TEST(ScriptEngineLoad, BrokenOrMissingScriptFails)
{
    ScriptFolder folder;
    FakeJob job;
    HSQUIRRELVM engine = openScriptVm(&job);
    EXPECT_LT(loadScript(engine, folder.write("broken.nut", "function (")), 0);
    EXPECT_FALSE(job.lines.isEmpty());  // the library's compile report
    job.lines.clear();
    EXPECT_LT(loadScript(engine, folder.write("throws.nut", "throw \"top\";")), 0);
    EXPECT_FALSE(job.lines.isEmpty());
    job.lines.clear();
    EXPECT_LT(loadScript(engine, QStringLiteral("/nonexistent/0.nut")), 0);
    EXPECT_TRUE(job.lines.isEmpty());
    closeScriptVm(engine);
}

} // namespace
