// Two command lines on one mounted reader, with a FIFO another user left where the reader's lock
// file used to be: the second is told the reader is busy while the first flashes, the first
// finishes, and no lock file is made or left.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "devsim/flash_nrom.h"
#include "devsim/sim_clock.h"
#include "support/mounted_reader.h"
#include "support/temp_dir.h"

namespace {

constexpr uid_t kNobody = 65534;

QStringList lines(const QByteArray& bytes)
{
    return QString::fromLocal8Bit(bytes).split('\n', Qt::SkipEmptyParts);
}

// Where programs that held a reader by a lock file named it.
std::string oldLockPath(const struct stat& root)
{
    char name[128];
    std::snprintf(name, sizeof name, "/run/lock/cartovex-reader-%llx-%llx.lock",
                  static_cast<unsigned long long>(root.st_dev), static_cast<unsigned long long>(root.st_ino));
    return name;
}

// The pid that holds a flock on the folder, from the kernel's own table; 0 for none.
long flockHolder(const struct stat& root)
{
    char inode[64];
    std::snprintf(inode, sizeof inode, "%02x:%02x:%llu", major(root.st_dev), minor(root.st_dev),
                  static_cast<unsigned long long>(root.st_ino));
    std::ifstream table("/proc/locks");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, where;
        long pid = 0;
        if (fields >> number >> kind >> mode >> access >> pid >> where && kind == "FLOCK" && where == inode)
            return pid;
    }
    return 0;
}

class CliReaderLock : public ::testing::Test {
protected:
    void start(QProcess& process, const QStringList& arguments, std::string root = std::string())
    {
        if (root.empty())
            root = mounted.folder();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dir.makeDir("data")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CARTOVEX_CLI_PROGRAM),
                      QStringList(arguments) << "--drive-root" << QString::fromStdString(root)
                                             << "--scripts" << QStringLiteral(CARTOVEX_CLI_TEST_SCRIPTS));
    }
    // Exit status, or -1 when it did not end in time (it is then killed).
    int finish(QProcess& process)
    {
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    testsupport::TempDir dir;
    testsupport::MountedReader mounted;
};

TEST_F(CliReaderLock, TwoProgramsExcludeEachOtherWhateverLiesInTheSharedLockFolder)
{
    if (::access("/run/lock", W_OK) != 0)
        GTEST_SKIP() << "no writable /run/lock here";
    // Erases that take a while keep the first program on the reader long enough to be seen there.
    auto board = std::make_unique<devsim::FlashNromBoard>(devsim::steadyClock(), 1500, 32768, 8192);
    MOUNT_OR_SKIP(mounted, std::make_shared<devsim::VirtualReader>(std::move(board)), dir.file("mnt"));
    struct stat root {};
    ASSERT_EQ(::stat(mounted.folder().c_str(), &root), 0);
    const std::string planted = oldLockPath(root);
    ::unlink(planted.c_str());  // a file left by an earlier volume with the same numbers
    ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0);
    ASSERT_EQ(::lchown(planted.c_str(), kNobody, kNobody), 0);
    const auto image = testsupport::inesImage(testsupport::patternBytes(32768, 1), testsupport::patternBytes(8192, 2), 0);
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), image));

    QProcess first;
    start(first, {"flash", QString::fromStdString(dir.file("game.nes"))});
    ASSERT_TRUE(first.waitForStarted());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (flockHolder(root) != first.processId() && first.state() != QProcess::NotRunning
           && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(flockHolder(root), first.processId()) << "the first program never held the reader";

    QProcess second;
    start(second, {"info"});
    EXPECT_EQ(finish(second), 1);
    const QStringList said = lines(second.readAllStandardOutput());
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.last(), "The reader is busy with another program; try again when its job has ended.");

    EXPECT_EQ(finish(first), 0);
    EXPECT_TRUE(lines(first.readAllStandardOutput()).contains(">Success!"));
    EXPECT_EQ(flockHolder(root), 0);

    struct stat left {};
    ASSERT_EQ(::lstat(planted.c_str(), &left), 0);
    EXPECT_TRUE(S_ISFIFO(left.st_mode));
    ::unlink(planted.c_str());

    // Nothing is left behind for the next program to trip over; a --drive-root given as a link
    // names the folder itself.
    ASSERT_EQ(::symlink(mounted.folder().c_str(), dir.file("link").c_str()), 0);
    QProcess third;
    start(third, {"info"}, dir.file("link"));
    EXPECT_EQ(finish(third), 0) << lines(third.readAllStandardOutput()).join('\n').toStdString();
    EXPECT_NE(::lstat(planted.c_str(), &left), 0) << "a lock file was left in /run/lock";
}

} // namespace
