// The virtual reader through a real mount: the device link's own file path against it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/payload_cipher.h"
#include "devsim/board_factory.h"
#include "platform/volumes.h"
#include "support/temp_dir.h"
#include "support/mounted_reader.h"

namespace {

using testsupport::MountedReader;

devsim::Cartridge nromWithRam(uint32_t seed)
{
    devsim::Cartridge cartridge;
    cartridge.prg = testsupport::patternBytes(32768, seed);
    cartridge.chr = testsupport::patternBytes(8192, seed + 1);
    cartridge.workRamSize = 8192;
    cartridge.battery = true;
    return cartridge;
}

std::shared_ptr<devsim::VirtualReader> nromReader(uint32_t seed = 1)
{
    return std::make_shared<devsim::VirtualReader>(devsim::makeBoard(0, nromWithRam(seed)));
}

// One of each command the device link sends, with a save-RAM write long enough (4096 sectors, 2 MB)
// that the kernel splits it into several FUSE writes. Returns what the data window shows afterwards.
std::vector<uint8_t> sendEveryCommand()
{
    EXPECT_EQ(findDevice(), 1);
    EXPECT_EQ(initDevice(true), 512u);
    uint8_t info[16] = {};
    EXPECT_EQ(readDeviceInfo(info, 16), 1);
    setPayloadKey(info);
    const int32_t addresses[] = {0x8000, 0x6001};
    const int32_t values[] = {0x12, 0x34};
    EXPECT_EQ(cpuWritePairs(addresses, values, 2), 1024u);
    EXPECT_EQ(ppuWritePairs(addresses, values, 1), 512u);
    const int32_t configure[4] = {0xD555, 0xAAAA, 0, 0};
    EXPECT_EQ(flashConfigure(configure), 512u);
    const std::vector<uint8_t> chunk = testsupport::patternBytes(1000, 7);
    EXPECT_EQ(prgFlashProgram(0x8000, chunk.data(), 1000), 3 * 512u);
    const std::vector<uint8_t> save = testsupport::patternBytes(4096, 9);
    EXPECT_EQ(saveRamBytes(0x6000, save.data(), 4096), 4096 * 512u);
    // The write has returned, so its last sector must already be carried out.
    std::vector<uint8_t> window(8192);
    EXPECT_EQ(readDataWindow(0x6000, window.data(), 8192), 8192u);
    return window;
}

std::vector<std::array<uint8_t, 512>> sectorsOf(const devsim::VirtualReader& reader)
{
    std::vector<std::array<uint8_t, 512>> sectors;
    for (const devsim::LoggedCommand& command : reader.commandLog())
        sectors.push_back(command.raw);
    return sectors;
}

class FuseVolumeTest : public ::testing::Test {
protected:
    void SetUp() override { device::resetLinkState(); }
    void TearDown() override
    {
        platform::restoreSystemDrives();
        device::resetLinkState();
    }
    testsupport::TempDir dir;
};

TEST_F(FuseVolumeTest, CommandBytesThroughTheMountEqualThoseSentInProcess)
{
    auto inProcess = nromReader();
    std::vector<uint8_t> windowInProcess;
    {
        devsim::InstalledDrives drives({devsim::InstalledDrives::reader('F', inProcess)});
        windowInProcess = sendEveryCommand();
    }
    device::resetLinkState();

    auto mountedReader = nromReader();
    MountedReader mounted;
    MOUNT_OR_SKIP(mounted, mountedReader, dir.file("mnt"));
    std::vector<uint8_t> windowMounted;
    {
        devsim::InstalledDrives drives({devsim::InstalledDrives::folder('F', mounted.folder())});
        windowMounted = sendEveryCommand();
    }
    mounted.unmount();

    const auto sent = sectorsOf(*inProcess);
    ASSERT_EQ(sent.size(), 1u + 1 + 2 + 1 + 1 + 3 + 4096);
    EXPECT_EQ(sectorsOf(*mountedReader), sent);
    EXPECT_GT(mountedReader->commandWrites().size(), inProcess->commandWrites().size())
        << "the long save-RAM write was expected to arrive in several pieces";
    for (const devsim::LoggedCommand& command : mountedReader->commandLog())
        EXPECT_TRUE(command.intact);
    EXPECT_EQ(windowMounted, windowInProcess);
}

TEST_F(FuseVolumeTest, ReadsReachTheReaderEveryTimeAndOnlyTheCommandFileTakesWrites)
{
    auto reader = nromReader(1);
    MountedReader mounted;
    MOUNT_OR_SKIP(mounted, reader, dir.file("mnt"));
    const std::string window = mounted.folder() + "/dump.rom";  // any case, as on the device's FAT

    auto readTail = [&] {
        std::ifstream in(window, std::ios::binary);  // buffered: the page cache would answer if it could
        std::vector<char> bytes(8192);
        in.seekg(0xE000);
        in.read(bytes.data(), 8192);
        EXPECT_EQ(in.gcount(), 8192);
        return bytes;
    };
    const auto before = readTail();
    reader->insert(devsim::makeBoard(0, nromWithRam(2)));
    const auto after = readTail();
    const auto prg = nromWithRam(2).prg;
    EXPECT_NE(before, after);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), prg.end() - 8192,
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));

    EXPECT_LT(::open((mounted.folder() + "/NOTES.TXT").c_str(), O_WRONLY | O_CREAT, 0644), 0);
    EXPECT_LT(::open((mounted.folder() + "/DUMP.ROM").c_str(), O_WRONLY), 0);
    reader->setCommandFileFailing(true);
    EXPECT_LT(::open((mounted.folder() + "/CMD.CMD").c_str(), O_WRONLY), 0);
}

TEST_F(FuseVolumeTest, MountBelowMediaIsFoundAsARemovableDriveThatAnswers)
{
    auto reader = nromReader();
    MountedReader mounted;
    MOUNT_OR_SKIP(mounted, reader, testsupport::uniqueMediaFolder());
    char letter = 0;
    for (const platform::Drive& drive : platform::systemDrives()) {
        if (drive.rootFolder == mounted.folder()) {
            letter = drive.letter;
            EXPECT_EQ(drive.type, platform::DriveType::Removable);
        }
    }
    ASSERT_NE(letter, 0) << "discovery did not list " << mounted.folder();
    EXPECT_EQ(probeDrive(letter), 1);
    EXPECT_EQ(initDevice(false), 512u);
    std::vector<uint8_t> tail(8192);
    EXPECT_EQ(busOperations().cpuRead(0xE000, tail.data(), 8192), 8192u);
    const auto prg = nromWithRam(1).prg;
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), prg.end() - 8192));
}

// The program itself: mounts, serves, and on SIGINT or SIGTERM unmounts and writes the save RAM.
class VreaderProgramTest : public ::testing::TestWithParam<int> {};

TEST_P(VreaderProgramTest, UnmountsOnTheSignalAndWritesTheFinalContents)
{
    std::string skip;
    if (!vreader::fuseUsable(&skip))
        GTEST_SKIP() << "FUSE is not usable here: " << skip;
    testsupport::TempDir dir;
    const std::string mountPoint = dir.makeDir("mnt");
    const std::string output = dir.makeDir("out");
    std::vector<uint8_t> image = {'N', 'E', 'S', 0x1A, 2, 1, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto prg = testsupport::patternBytes(32768, 3);
    const auto chr = testsupport::patternBytes(8192, 4);
    image.insert(image.end(), prg.begin(), prg.end());
    image.insert(image.end(), chr.begin(), chr.end());
    const auto save = testsupport::patternBytes(8192, 5);
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.nes"), image));
    ASSERT_TRUE(testsupport::writeAll(dir.file("game.sav"), save));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        execl(CARTOVEX_VREADER_PROGRAM, "cartovex-vreader", mountPoint.c_str(), "--image",
              dir.file("game.nes").c_str(), "--sav", dir.file("game.sav").c_str(), "--output", output.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
        up = testsupport::mountedAt(mountPoint);
        if (!up)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::vector<uint8_t> ram(8192);
    if (up) {
        std::ifstream in(mountPoint + "/DUMP.ROM", std::ios::binary);
        in.seekg(0x6000);
        in.read(reinterpret_cast<char*>(ram.data()), 8192);
    }
    kill(child, GetParam());
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(up) << "the program did not mount " << mountPoint;
    EXPECT_EQ(ram, save) << "the save RAM does not hold the .sav";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_FALSE(testsupport::mountedAt(mountPoint));
    EXPECT_EQ(testsupport::readAll(output + "/save.sav"), save);
}

INSTANTIATE_TEST_SUITE_P(Signals, VreaderProgramTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SIGINT ? std::string("Sigint") : std::string("Sigterm");
                         });

} // namespace
