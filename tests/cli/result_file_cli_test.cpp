// cartovex-cli writing its results where they cannot all go: a full disk, a file-size limit (which
// by default kills with SIGXFSZ), and names that hold a newline.
#include <gtest/gtest.h>

#include <cstring>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "devsim/board_factory.h"
#include "support/full_volume.h"
#include "support/mounted_reader.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

// Runs cartovex-cli as a child process against a virtual reader mounted through FUSE, and checks
// its exit status, its printed lines and the files it leaves. A test first calls mountReader,
// which records a reason to skip when there is no mount, and then runCli, which adds the mounted
// folder as the drive root and hands back status and output. The fixture's temporary folder holds
// the mount point, the program's data folder and the result files, so one test's runs share them.
const QString kCli = QStringLiteral(CARTOVEX_CLI_PROGRAM);

class CliResultFile : public ::testing::Test {
protected:
    struct Run {
        int status = -1;  // -1: killed by a signal, or did not finish
        // Standard output without its empty lines, so positions count non-empty lines only.
        QStringList out;
    };

    // cartovex-cli on the mounted reader, under prlimit's options when given.
    Run runCli(const QStringList& arguments, const QStringList& limits = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dir.makeDir("data")));
        process.setProcessEnvironment(environment);
        // The common options go last, so the command word stays first in the list and the target
        // file second.
        const QStringList onReader = QStringList(arguments) << "--drive-root" << QString::fromStdString(mounted.folder())
                                                            << "--scripts" << CARTOVEX_CLI_TEST_SCRIPTS;
        // The "--" ends prlimit's own options; without it, prlimit would take --drive-root and the
        // rest for itself.
        if (limits.isEmpty())
            process.start(kCli, onReader);
        else
            process.start(QStringLiteral("prlimit"), limits + QStringList{"--", kCli} + onReader);
        Run run;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "cartovex-cli did not finish";
            return run;
        }
        // An exit code means something only after a normal exit, so death by SIGXFSZ becomes -1
        // and cannot pass for the expected 1.
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return run;
    }

    // GTEST_SKIP leaves only the function it stands in, so this sets reason and each test has to
    // look at it before going on.
    void mountReader()
    {
        devsim::Cartridge cartridge;
        // The sizes match what the tests ask for: 32768 bytes for --prg 32, 8192 for --chr 8 and
        // for --ram 8.
        cartridge.prg = testsupport::patternBytes(32768, 51);
        cartridge.chr = testsupport::patternBytes(8192, 52);
        cartridge.workRamSize = 8192;
        cartridge.battery = true;
        std::string skip;
        if (!mounted.mount(std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, cartridge)), dir.file("mnt"),
                           &skip))
            reason = skip.empty() ? "the mount failed" : "FUSE is not usable here: " + skip;
    }

    static std::string text(const QStringList& lines) { return lines.join('\n').toStdString(); }

    // Declared before mounted and so destroyed after it: the mount point lies inside this folder.
    testsupport::TempDir dir;
    testsupport::MountedReader mounted;
    std::string reason;  // why the reader is not there
};

TEST_F(CliResultFile, AFullDiskOrASizeLimitFailsAndKeepsTheEarlierFile)
{
    mountReader();
    if (!reason.empty())
        GTEST_SKIP() << reason;
    testsupport::FullVolume volume;
    std::string noVolume;
    // No full volume is not yet a reason to skip, as the size-limit row runs without one.
    const bool full = volume.mount(dir.file("full"), &noVolume);
    const QStringList dump = {"dump", "--prg", "32", "--chr", "8", "--passes", "2"};
    const QStringList readRam = {"read-ram", "--ram", "8"};
    struct Row {
        const char* name;
        QStringList arguments;
        bool sizeLimit;  // else a full disk
    };
    const Row rows[] = {
        // Two passes read into files of their own, which a size limit stops first; a full disk
        // leaves them be and fails the last write.
        {"game.nes", dump, false},
        {"game.sav", readRam, false},
        {"game.sav", readRam, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.sizeLimit ? " under a file-size limit" : " on a full disk"));
        if (!row.sizeLimit && !full)
            continue;
        const std::string folder = row.sizeLimit ? dir.makeDir("limited") : volume.folder();
        const QString target = QString::fromStdString(folder + "/" + row.name);
        const std::vector<uint8_t> earlier = testsupport::patternBytes(8192, 53);
        // Written before the volume is filled, since afterwards there would be no room for it.
        ASSERT_TRUE(testsupport::writeAll(target.toStdString(), earlier));
        if (!row.sizeLimit)
            volume.fill();
        QStringList arguments = row.arguments;
        arguments.insert(1, target);
        // The limit of 4096 bytes is half of the 8192 that --ram 8 saves, so the write is stopped
        // midway.
        const Run run = runCli(arguments, row.sizeLimit ? QStringList{"--fsize=4096"} : QStringList{});
        EXPECT_EQ(run.status, 1) << text(run.out);
        const QString why = QString::fromLocal8Bit(std::strerror(row.sizeLimit ? EFBIG : ENOSPC));
        EXPECT_EQ(run.out.mid(run.out.size() - 2),
                  (QStringList{"Save file error. " + target + " cannot be written (" + why + "); the earlier file is kept.",
                               ">Operation failure."}))
            << text(run.out);
        EXPECT_EQ(testsupport::readAll(target.toStdString()), earlier);
        ::unlink(target.toStdString().c_str());
        ::unlink((folder + "/.filler").c_str());
    }
    if (!full)
        GTEST_SKIP() << "the size limit passed; no full disk: " << noVolume;
}

TEST_F(CliResultFile, ANewlineInANameStaysInItsLine)
{
    mountReader();
    if (!reason.empty())
        GTEST_SKIP() << reason;
    const QString folder = QString::fromStdString(dir.path());
    // This is a real newline in the name; the output must show it as a backslash and an n, or the
    // split would make two lines of it.
    const Run read = runCli({"read-ram", folder + "/a\nb.sav", "--ram", "8"});
    EXPECT_EQ(read.status, 0) << text(read.out);
    EXPECT_EQ(read.out.mid(0, 2), (QStringList{"Reading save to file:", folder + "/a\\nb.sav"}));
    EXPECT_EQ(testsupport::readAll(dir.file("a\nb.sav")).size(), 8192u);

    // Printed raw, this folder name would put ">Success!" on a line of its own, just as a finished
    // job does.
    const Run refused = runCli({"dump", folder + "/no\n>Success!/game.nes", "--prg", "32", "--chr", "8", "--passes", "2"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, QStringList{"Save file error. The folder " + folder + "/no\\n>Success! does not exist."});
}

} // namespace
