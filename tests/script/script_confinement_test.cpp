// The files a script may open from its process, where the kernel confines it (Landlock).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/syscall.h>
#include <unistd.h>

#include "script/script_process.h"
#include "script_child_fixture.h"

using namespace script;

namespace {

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

} // namespace
