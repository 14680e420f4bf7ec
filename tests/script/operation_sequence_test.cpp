// The order of the entry points, their phase lines and the result of a sequence, for scripts
// that do not touch the cartridge.
#include <gtest/gtest.h>

#include "fake_job.h"
#include "script/operation_sequence.h"

using namespace script;

namespace {

const QStringList kPhaseLines = {
    "Start dump PRG...", "Dump PRG finish.",    "Start dump CHR...",  "Dump CHR finish.",
    "Start read SRAM...", "SRAM read finish.", "Start write SRAM...", "SRAM write finish.",
    "dump core script error\n",
};

struct SequenceCase {
    const char* name;
    Operation operation;
    int32_t chrSize;
    const char* script;
    bool result;
    QStringList phases;
    QStringList said;
};

void PrintTo(const SequenceCase& c, std::ostream* out)
{
    *out << c.name;
}

const QStringList kDumpBoth = {"Start dump PRG...", "Dump PRG finish.", "Start dump CHR...", "Dump CHR finish."};
const QStringList kDumpPrg = {"Start dump PRG...", "Dump PRG finish."};

class SequenceTable : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTable, RunsEntryPointsInOrder)
{
    const SequenceCase& c = GetParam();
    ScriptFolder folder;
    FakeJob job;
    job.op = c.operation;
    job.prg = 0x8000;
    job.chr = c.chrSize;
    job.crc = 0xFFFFFFFF;
    job.path = folder.write("0.nut", c.script);
    EXPECT_EQ(runJobScript(&job), c.result);
    EXPECT_EQ(job.linesAmong(kPhaseLines), c.phases);
    EXPECT_EQ(job.said(), c.said);
}

const char* const kGoodDump = "function cpu_dump(d, size, crc) { print(\"say:cpu \" + size + \" \" + crc); }\n"
                              "function ppu_dump(d, size, crc) { print(\"say:ppu \" + size + \" \" + crc); }\n";

INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceTable,
    ::testing::Values(
        SequenceCase{"DumpBoth", Operation::DumpRom, 0x2000, kGoodDump, true, kDumpBoth,
                     {"cpu 32768 -1", "ppu 8192 -1"}},
        SequenceCase{"DumpWithoutChrSkipsPpuDump", Operation::DumpRom, 0,
                     "function cpu_dump(d, size, crc) { print(\"say:cpu\"); }", true, kDumpPrg, {"cpu"}},
        // Every dump phase counts: a failed PRG phase leaves the image without its PRG.
        SequenceCase{"FailedPrgPhaseFailsTheDump", Operation::DumpRom, 0x2000,
                     "function cpu_dump(d, s, c) { throw \"bank\"; }\n"
                     "function ppu_dump(d, s, c) { print(\"say:ppu\"); }",
                     false, kDumpBoth, {"ppu"}},
        SequenceCase{"MissingPpuDump", Operation::DumpRom, 0x2000, "function cpu_dump(d, s, c) {}", false,
                     kDumpBoth, {}},
        SequenceCase{"MissingCpuDumpWithoutChr", Operation::DumpRom, 0, "function ppu_dump(d, s, c) {}", false,
                     kDumpPrg, {}},
        SequenceCase{"CompileError", Operation::DumpRom, 0x2000, "function cpu_dump(d, s, c) {", false,
                     {"dump core script error\n"}, {}},
        SequenceCase{"TopLevelError", Operation::DumpRom, 0x2000, "print(\"say:top\"); throw \"x\";", false,
                     {"dump core script error\n"}, {"top"}},
        SequenceCase{"TopLevelRunsFirst", Operation::DumpRom, 0,
                     "print(\"say:top\"); function cpu_dump(d, s, c) { print(\"say:cpu\"); }", true, kDumpPrg,
                     {"top", "cpu"}},
        SequenceCase{"ReadRamCallsRamDump", Operation::ReadRam, 0,
                     "function ram_dump(d, a, b) { print(\"say:\" + a + \" \" + b); }", true,
                     {"Start read SRAM...", "SRAM read finish."}, {"32768 32768"}},
        SequenceCase{"WriteRamCallsRamDump", Operation::WriteRam, 0,
                     "function ram_dump(d, a, b) { print(\"say:\" + a + \" \" + b); }", true,
                     {"Start write SRAM...", "SRAM write finish."}, {"32768 32768"}},
        SequenceCase{"RamDumpRaising", Operation::WriteRam, 0, "function ram_dump(d, a, b) { throw 1; }", false,
                     {"Start write SRAM...", "SRAM write finish."}, {}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST(Sequence, MissingScriptFileFailsBeforeAnyPhase)
{
    FakeJob job;
    job.path = QStringLiteral("/nonexistent/mapper/0.nut");
    EXPECT_FALSE(runJobScript(&job));
    EXPECT_EQ(job.lines, QStringList{"dump core script error\n"});
}

TEST(Sequence, ProbeCrcWithTopBitArrivesNegative)
{
    ScriptFolder folder;
    FakeJob job;
    job.prg = 0x4000;
    job.chr = 0x2000;
    job.crc = 0x80000000u;
    job.path = folder.write("0.nut", kGoodDump);
    EXPECT_TRUE(runJobScript(&job));
    EXPECT_EQ(job.said(), (QStringList{"cpu 16384 -2147483648", "ppu 8192 -2147483648"}));
}

} // namespace
