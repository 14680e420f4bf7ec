// The progress on stderr through a flash job's erase waits, which report a total of 0 and their
// seconds: the erase is said as such, and the bytes after it are reported as before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/progress_report.h"

namespace {

// What a report writes for the updates (done, total) and its finish.
std::string reported(bool terminal, const std::vector<std::pair<int64_t, int64_t>>& updates)
{
    // A temporary file rather than a memory stream, which Windows lacks.
    std::FILE* stream = std::tmpfile();
    EXPECT_NE(stream, nullptr);
    if (!stream)
        return {};
    {
        cli::ProgressReport report(stream, terminal);
        for (const auto& [done, total] : updates)
            report.update(done, total);
        report.finish();
    }
    std::string result;
    std::rewind(stream);
    char chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, stream)) > 0;)
        result.append(chunk, got);
    std::fclose(stream);
    return result;
}

TEST(ProgressReport, PlainLinesSayTheEraseEveryTenSecondsAndEachNewErase)
{
    const std::string out = reported(false, {{0, 0}, {1, 0}, {9, 0}, {10, 0}, {12, 0}, {16, 1000}, {0, 0},
                                             {1, 0}, {1000, 1000}, {1, 1}});
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(out.substr(at, end - at));
    ASSERT_EQ(lines.size(), 5u) << out;
    EXPECT_EQ(lines[0], "Erasing... 0 s");
    EXPECT_EQ(lines[1], "Erasing... 10 s");
    EXPECT_EQ(lines[2].rfind("1%: 16 of 1000 bytes, ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "Erasing... 0 s");
    EXPECT_EQ(lines[4].rfind("100%: 1000 of 1000 bytes, ", 0), 0u) << lines[4];
}

TEST(ProgressReport, TheBarTurnsIntoTheEraseAndBackOnOneLine)
{
    const std::string out = reported(true, {{0, 0}, {0, 0}, {1, 0}, {1000, 1000}, {0, 0}, {1, 1}});
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line, ended by finish";
    EXPECT_EQ(out.rfind("\rErasing... 0 s\rErasing... 1 s\r[", 0), 0u) << out;
    // The erase after the bar blanks what the longer bar left behind it.
    const size_t bar = out.find("\r[");
    const size_t erase = out.find("\rErasing... 0 s", bar);
    ASSERT_NE(erase, std::string::npos) << out;
    EXPECT_EQ(out.size() - 1 - erase, erase - bar) << "as wide as the bar line";
}

} // namespace
