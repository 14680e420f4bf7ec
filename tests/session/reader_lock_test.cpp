// "Info" and the preparation of a job hold the reader against other programs before they send it
// anything; when that cannot be done they stop with a line of their own, not the busy one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QFileInfo>

#include "device/device_link.h"
#include "devsim/virtual_reader.h"
#include "session/identification.h"
#include "session/preparation_steps.h"
#include "session/outcome_lines.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

const QString kCannotHold = QStringLiteral("The reader could not be locked against other programs, so it was left "
                                           "untouched; check that its folder can be read.");

// A reader whose folder is reached through a link, which the hold is never taken through.
class UnholdableReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        device::resetLinkState();
        ASSERT_TRUE(testsupport::writeAll(real + "/VKBRIDGE.DMP", std::vector<uint8_t>(0x8800, 0)));
        ASSERT_TRUE(testsupport::writeAll(real + "/DUMP.ROM", std::vector<uint8_t>(0x10000, 0)));
        ASSERT_EQ(::symlink(real.c_str(), dir.file("link").c_str()), 0);
        drives = std::make_unique<devsim::InstalledDrives>(
            std::vector<platform::Drive>{devsim::InstalledDrives::folder('E', dir.file("link"))});
    }
    void TearDown() override
    {
        drives.reset();
        device::resetLinkState();
    }
    bool commandSent() const { return QFileInfo::exists(QString::fromStdString(real + "/CMD.CMD")); }

    testsupport::TempDir dir;
    std::string real = dir.makeDir("reader");
    std::unique_ptr<devsim::InstalledDrives> drives;
};

TEST_F(UnholdableReader, InfoAndAJobsProbeStopWithTheirOwnLine)
{
    uint32_t crc = 0;
    IdentifyOutcome failure = IdentifyOutcome::Known;
    EXPECT_FALSE(probeCartridge(false, &crc, &failure));
    EXPECT_EQ(failure, IdentifyOutcome::LockFailed);
    EXPECT_EQ(readerFailureLines(failure), QStringList{kCannotHold});
    EXPECT_FALSE(commandSent());

    const Identification found = identifyCartridge(false);
    EXPECT_EQ(found.outcome, IdentifyOutcome::LockFailed);
    EXPECT_EQ(identificationLines(found), QStringList{kCannotHold});
    EXPECT_FALSE(commandSent());
}

} // namespace
