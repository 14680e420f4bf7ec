// cartovex-cli ended by a signal in the middle of a flash: its script process, which reaches a
// mounted reader by itself, ends with it, leaves the reader's lock free and sends nothing more.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <QDir>
#include <QProcess>
#include <QString>

#include "devsim/flash_nrom.h"
#include "devsim/sim_clock.h"
#include "platform/volume_lock.h"
#include "support/mounted_reader.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// The children of every thread of a process.
std::vector<pid_t> childrenOf(pid_t process)
{
    std::vector<pid_t> children;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(process);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream in((tasks + "/" + task + "/children").toStdString());
        pid_t child = 0;
        while (in >> child)
            children.push_back(child);
    }
    return children;
}

// Gone, or a zombie that no longer runs (a container's first process may never reap it).
bool ended(pid_t process)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t name = stat.rfind(')');
    return stat.empty() || name == std::string::npos || stat.compare(name + 2, 1, "Z") == 0
           || stat.compare(name + 2, 1, "X") == 0;
}

// The erase wait only reads: every access to the reader's files counts here.
class CountingReader : public devsim::VirtualReader {
public:
    using devsim::VirtualReader::VirtualReader;

    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        ++accesses;
        return VirtualReader::readAt(name, offset, destination, count);
    }
    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override
    {
        ++accesses;
        return VirtualReader::writeAt(name, offset, source, count);
    }

    std::atomic<uint64_t> accesses{0};
};

class CliEndedBySignal : public ::testing::TestWithParam<int> {};

TEST_P(CliEndedBySignal, EndsTheScriptProcessAndLeavesTheReaderAlone)
{
    testsupport::TempDir dir;
    // The erase never ends: the script's wait would poll the reader once a second for ever.
    auto reader = std::make_shared<CountingReader>(
        std::make_unique<devsim::FlashNromBoard>(devsim::steadyClock(), 3600 * 1000, 32768, 8192));
    testsupport::MountedReader mounted;
    MOUNT_OR_SKIP(mounted, reader, dir.file("mnt"));
    std::vector<uint8_t> image = {'N', 'E', 'S', 0x1A, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto data = testsupport::patternBytes(32768 + 8192, 7);
    image.insert(image.end(), data.begin(), data.end());
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), image));

    QProcess cli;
    cli.start(QStringLiteral(CARTOVEX_CLI_PROGRAM),
              {"flash", QString::fromStdString(dir.file("game.nes")), "--drive-root",
               QString::fromStdString(mounted.folder()), "--scripts", QStringLiteral(CARTOVEX_CLI_TEST_SCRIPTS)});
    ASSERT_TRUE(cli.waitForStarted());
    QByteArray out;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!out.contains("Start erase PRG...") && Clock::now() < deadline && cli.state() == QProcess::Running) {
        cli.waitForReadyRead(100);
        out += cli.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("Start erase PRG...")) << out.toStdString();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the wait is polling now
    const std::vector<pid_t> children = childrenOf(static_cast<pid_t>(cli.processId()));
    ASSERT_EQ(children.size(), 1u);
    const pid_t script = children[0];

    ::kill(static_cast<pid_t>(cli.processId()), GetParam());
    ASSERT_TRUE(cli.waitForFinished(10000));
    // The program ends of the signal, as it did before it ended its script first.
    EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
    const auto killed = Clock::now();
    while (!ended(script) && Clock::now() - killed < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ended(script));
    EXPECT_LT(Clock::now() - killed, std::chrono::seconds(1));

    int lock = -1;
    EXPECT_EQ(platform::lockVolume(devsim::InstalledDrives::folder('D', mounted.folder()), &lock),
              platform::VolumeLockResult::Held);
    platform::unlockVolume(lock);
    const uint64_t accesses = reader->accesses;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(reader->accesses, accesses);
}

INSTANTIATE_TEST_SUITE_P(Signals, CliEndedBySignal, ::testing::Values(SIGKILL, SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGKILL   ? "Kill"
                                                : info.param == SIGTERM ? "Term"
                                                                        : "Interrupt");
                         });

} // namespace
