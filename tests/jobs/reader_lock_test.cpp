// A reader that cannot be held against other programs is not used at all: there is no way past
// the hold, and the line says why the job did not start.
#include <unistd.h>

#include <QFileInfo>

#include "support/job_fixture.h"
#include "test_scripts.h"

namespace {

class ReaderLock : public JobFixture {};

// Its folder is reached through a link, which the hold is never taken through.
TEST_F(ReaderLock, AJobOnAReaderThatCannotBeHeldSendsItNothing)
{
    const std::string real = dir.makeDir("reader");
    ASSERT_TRUE(testsupport::writeAll(real + "/VKBRIDGE.DMP", std::vector<uint8_t>(0x8800, 0)));
    ASSERT_TRUE(testsupport::writeAll(real + "/DUMP.ROM", std::vector<uint8_t>(0x10000, 0)));
    ASSERT_EQ(::symlink(real.c_str(), dir.file("link").c_str()), 0);
    drives.reset();
    drives = std::make_unique<devsim::InstalledDrives>(
        std::vector<platform::Drive>{devsim::InstalledDrives::folder(kLetter, dir.file("link"))});
    setJob(JobOperation::DumpRom, scriptFile("0.nut"), "game.nes", 0, 32768, 8192, 0, MirroringMode::Vertical);

    EXPECT_EQ(runJob(), 0);
    EXPECT_EQ(lines, QStringList{"The reader could not be locked against other programs, so it was left untouched; "
                                 "check that its folder can be read."});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(real + "/CMD.CMD")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file("game.nes"))));
}

} // namespace
