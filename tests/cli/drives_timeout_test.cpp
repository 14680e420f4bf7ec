// `drives` gives up on a volume that stopped answering instead of waiting for it for ever.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "devsim/board_factory.h"
#include "session/drive_survey.h"
#include "support/mounted_reader.h"
#include "support/temp_dir.h"
#include "support/vreader_process.h"

namespace {

// A folder below /media that is removed again, whatever the test's outcome.
class MediaFolder {
public:
    MediaFolder() : path_(testsupport::uniqueMediaFolder()) { made_ = ::mkdir(path_.c_str(), 0755) == 0; }
    ~MediaFolder() { ::rmdir(path_.c_str()); }
    const std::string& path() const { return path_; }
    bool made() const { return made_; }

private:
    std::string path_;
    bool made_ = false;
};

TEST(CliDrives, AVolumeThatStoppedAnsweringIsGivenUpAndTheNextDriveStillAsked)
{
    std::string reason;
    if (!vreader::fuseUsable(&reason))
        GTEST_SKIP() << "FUSE is not usable here: " << reason;
    if (!QFileInfo(QStringLiteral("/usr/bin/nsenter")).isExecutable())
        GTEST_SKIP() << "no nsenter (util-linux)";
    // The stopped reader takes the lower letter, so that the answering one is asked after the
    // probe that was given up.
    MediaFolder stoppedFolder;
    MediaFolder answeringFolder;
    ASSERT_TRUE(stoppedFolder.made() && answeringFolder.made());
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"),
                                      testsupport::inesImage(testsupport::patternBytes(16384, 1), {}, 0)));

    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(16384, 2);
    testsupport::MountedReader answering;
    MOUNT_OR_SKIP(answering, std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)),
                  answeringFolder.path());
    // In a mount namespace of its own, which holds a copy of the answering mount: no other process
    // on this machine meets the stopped reader, and its mount goes with it.
    testsupport::VreaderProcess stopped(CARTOVEX_VREADER_PROGRAM,
                                        {stoppedFolder.path(), "--image", dir.file("game.nes")},
                                        dir.file("stderr.txt"), true);
    if (!stopped.waitForMount(stoppedFolder.path())) {
        if (stopped.waitForExit() == testsupport::VreaderProcess::kNoMountNamespace)
            GTEST_SKIP() << "no mount namespace for the reader";
        FAIL() << "the virtual reader did not mount";
    }
    ASSERT_EQ(kill(stopped.pid(), SIGSTOP), 0);

    QProcess cli;
    cli.start(QStringLiteral("/usr/bin/nsenter"),
              {QStringLiteral("--mount=/proc/%1/ns/mnt").arg(stopped.pid()), QStringLiteral("--"),
               QStringLiteral(CARTOVEX_CLI_PROGRAM), QStringLiteral("drives")});
    QElapsedTimer clock;
    clock.start();
    const bool finished = cli.waitForFinished(60000);
    const qint64 took = clock.elapsed();
    kill(stopped.pid(), SIGCONT);
    if (!finished) {
        cli.kill();
        cli.waitForFinished();
    }
    ASSERT_TRUE(finished) << "drives waits for the stopped reader";
    const QStringList lines = QString::fromLocal8Bit(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const std::string all = lines.join('\n').toStdString();
    EXPECT_LT(took, (kDriveAnswerSeconds + 10) * 1000);
    EXPECT_EQ(cli.exitCode(), 0) << all;
    const QStringList stoppedLines = lines.filter(QString::fromStdString(stoppedFolder.path() + "  "));
    ASSERT_EQ(stoppedLines.size(), 1) << all;
    EXPECT_TRUE(stoppedLines[0].endsWith(
        QStringLiteral("fuse.cartovex-vreader  removable  not answering (nothing came back from VKBRIDGE.DMP "
                       "within %1 seconds)")
            .arg(kDriveAnswerSeconds)))
        << all;
    const QStringList answeringLines = lines.filter(QString::fromStdString(answeringFolder.path() + "  "));
    ASSERT_EQ(answeringLines.size(), 1) << all;
    EXPECT_TRUE(answeringLines[0].endsWith(QStringLiteral("removable  the reader answers"))) << all;
    QStringList letters;
    for (const QStringList* line : {&stoppedLines, &answeringLines})
        letters << line->first().left(2);
    EXPECT_LT(letters[0], letters[1]) << "the stopped reader was not asked first";

    kill(stopped.pid(), SIGTERM);
    EXPECT_EQ(stopped.waitForExit(), 0);
}

} // namespace
