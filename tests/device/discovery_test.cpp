// Finding the reader's drive, reading its files by the block rule, and the failure results.
#include <gtest/gtest.h>

#include <mutex>

#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/file_io.h"
#include "platform/volume_lock.h"
#include "support/reader_fixture.h"
#include "support/temp_dir.h"

namespace {

using devsim::InstalledDrives;
using devsim::VirtualReader;

// A volume that serves a known pattern under every device file name and records each read.
class RecordingVolume : public platform::VirtualVolume {
public:
    // One request as the link made it: count is the length asked for, not what was delivered.
    struct Read {
        uint64_t offset;
        uint32_t count;
        bool operator==(const Read& o) const { return offset == o.offset && count == o.count; }
    };

    // The content is 0x10000 bytes long, so 0xFFFF is the last offset with a byte behind it,
    // whichever file name is read.
    explicit RecordingVolume(bool withStatus = true) : withStatus_(withStatus), content_(testsupport::patternBytes(0x10000, 3)) {}

    // Only the status file can be missing; any other name is reported as present.
    bool hasFile(const std::string& name) const override { return withStatus_ || name != device::kStatusFile; }
    int64_t readAt(const std::string&, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the range check, so a request past the end, which yields 0 bytes, still
        // shows up in reads().
        reads_.push_back({offset, count});
        if (offset >= content_.size())
            return 0;
        // Clips to what is left: 2048 bytes asked at 0xFC00 give 1024. The minimum is taken in 64
        // bits and narrowed only once it is no larger than count.
        const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(count, content_.size() - offset));
        std::copy(content_.begin() + static_cast<std::ptrdiff_t>(offset),
                  content_.begin() + static_cast<std::ptrdiff_t>(offset + n), destination);
        return n;
    }
    bool beginWrite(const std::string&) override { return true; }
    int64_t writeAt(const std::string&, uint64_t, const uint8_t*, uint32_t count) override
    {
        // The bytes are dropped and only the count matters: 1024 given with writeShortBy at 512
        // reports 512. The comparison keeps the unsigned subtraction from wrapping when count is
        // the smaller one.
        return count > writeShortBy ? count - writeShortBy : 0;
    }
    void endWrite(const std::string&, uint64_t) override {}

    // Returns a copy, so a list a test has taken does not grow while further reads are recorded.
    std::vector<Read> reads() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return reads_;
    }
    const std::vector<uint8_t>& content() const { return content_; }

    uint32_t writeShortBy = 0;  // a full or failing drive takes less than it was given

private:
    bool withStatus_;
    std::vector<uint8_t> content_;
    mutable std::mutex mutex_;
    std::vector<Read> reads_;
};

// Removable is the default because the scan passes over other types; a test names a type only to
// see it skipped.
platform::Drive volumeDrive(char letter, std::shared_ptr<platform::VirtualVolume> volume,
                            platform::DriveType type = platform::DriveType::Removable)
{
    platform::Drive drive;
    drive.letter = letter;
    drive.type = type;
    drive.volume = std::move(volume);
    return drive;
}

class Discovery : public ::testing::Test {
protected:
    // The link's state lives outside the fixture: a volume once found is kept, so without a reset
    // one test's drive would decide the next test's result. Resetting afterwards as well leaves
    // nothing for tests outside this fixture.
    void SetUp() override { device::resetLinkState(); }
    void TearDown() override { device::resetLinkState(); }
};

TEST_F(Discovery, ScansDToZAndTakesTheFirstRemovableDriveWithAStatusFile)
{
    struct Case {
        const char* what;
        std::vector<std::pair<char, platform::DriveType>> readers;
        // Letters out of readers whose volume lacks the status file; the drive itself is still
        // installed.
        std::vector<char> withoutStatus;
        char expected;  // 0: nothing found
    };
    using T = platform::DriveType;
    // The order within a row is the order of installation, not of letters: K stands before E, yet
    // E is expected, so the letter must decide.
    const Case cases[] = {
        {"A..C are never tried", {{'A', T::Removable}, {'C', T::Removable}}, {}, 0},
        {"lower letter wins", {{'K', T::Removable}, {'E', T::Removable}}, {}, 'E'},
        {"C is passed over for G", {{'C', T::Removable}, {'G', T::Removable}}, {}, 'G'},
        {"non-removable skipped", {{'D', T::Fixed}, {'H', T::Removable}}, {}, 'H'},
        {"missing status file fails", {{'D', T::Removable}}, {'D'}, 0},
        {"missing status, next drive", {{'D', T::Removable}, {'Z', T::Removable}}, {'D'}, 'Z'},
        {"no drives at all", {}, {}, 0},
    };
    for (const Case& c : cases) {
        device::resetLinkState();  // each case is a program of its own
        std::vector<platform::Drive> drives;
        std::vector<std::shared_ptr<RecordingVolume>> volumes;
        for (const auto& [letter, type] : c.readers) {
            const bool withStatus = std::find(c.withoutStatus.begin(), c.withoutStatus.end(), letter)
                                    == c.withoutStatus.end();
            // Pushed in step with readers, so volumes[i] belongs to readers[i] when the reads are
            // checked below.
            volumes.push_back(std::make_shared<RecordingVolume>(withStatus));
            drives.push_back(volumeDrive(letter, volumes.back(), type));
        }
        InstalledDrives installed(drives);
        EXPECT_EQ(findDevice(), c.expected ? 1 : 0) << c.what;
        if (c.expected) {
            EXPECT_EQ(device::driveLetter(), c.expected) << c.what;
        }
        // Not being chosen is not enough: a drive below D or of another type must not have been
        // read at all, even if its volume would have answered.
        for (size_t i = 0; i < c.readers.size(); ++i) {
            const char letter = c.readers[i].first;
            if (letter < 'D' || c.readers[i].second != T::Removable) {
                EXPECT_TRUE(volumes[i]->reads().empty()) << c.what << ": " << letter << " was read";
            }
        }
    }
}

TEST_F(Discovery, ProbeReadsTheIdentityBlockAt0x8000)
{
    auto volume = std::make_shared<RecordingVolume>();
    InstalledDrives installed({volumeDrive('F', volume)});
    // Asks one letter without a scan. The probe also keeps what it read, which identityBlock()
    // then gives out, and sets the letter that devicePath() puts in front of a file name.
    ASSERT_EQ(probeDrive('F'), 1);
    EXPECT_EQ(volume->reads(), (std::vector<RecordingVolume::Read>{{0x8000, 2048}}));
    EXPECT_TRUE(std::equal(device::identityBlock(), device::identityBlock() + 16, volume->content().begin() + 0x8000));
    EXPECT_EQ(device::devicePath(device::kDataWindow), "F:\\DUMP.ROM");
}

// Which read the device sees for each request, and which bytes the caller gets.
TEST_F(Discovery, ReadsFollowTheBlockRule)
{
    struct Case {
        uint32_t offset;
        uint32_t count;
        // The single request the volume must record for this row.
        RecordingVolume::Read deviceRead;
    };
    // Each read starts at the 1024-byte block that holds the offset. Below 1024 bytes it asks for
    // 2048, or for what is left: 0xFFFF lies in the block at 0xFC00, with 1024 bytes to the end at
    // 0x10000. From 1024 bytes on, the end is rounded up to a block: 0x8200 plus 2048 ends at
    // 0x8A00, rounded to 0x8C00, so 3072 bytes from 0x8000.
    const Case cases[] = {
        {0x8000, 16, {0x8000, 2048}},
        {0x8010, 16, {0x8000, 2048}},
        {0xFFFF, 1, {0xFC00, 1024}},  // never past the end of the window
        {0xF800, 1, {0xF800, 2048}},
        {0xE000, 1, {0xE000, 2048}},
        {0x1234, 1023, {0x1000, 2048}},
        {0x1000, 1024, {0x1000, 1024}},
        {0xE000, 8192, {0xE000, 8192}},
        // Large reads off a block boundary: whole blocks from the block start, exact bytes out.
        {0x8200, 2048, {0x8000, 3072}},
        {0x83FF, 1025, {0x8000, 2048}},
        {0x1000, 1500, {0x1000, 2048}},  // whole blocks only
    };
    auto volume = std::make_shared<RecordingVolume>();
    InstalledDrives installed({volumeDrive('F', volume)});
    ASSERT_EQ(findDevice(), 1);
    for (const Case& c : cases) {
        std::vector<uint8_t> got(c.count, 0);
        // Finding the device and the earlier rows have left reads of their own, so the growth is
        // checked: exactly one more for each request.
        const size_t before = volume->reads().size();
        // The result counts the caller's bytes, not the device's: 16 for a request that made the
        // device send 2048.
        EXPECT_EQ(readDataWindow(c.offset, got.data(), c.count), c.count) << std::hex << c.offset;
        const auto reads = volume->reads();
        ASSERT_EQ(reads.size(), before + 1);
        EXPECT_EQ(reads.back(), c.deviceRead) << std::hex << c.offset << " " << c.count;
        EXPECT_TRUE(std::equal(got.begin(), got.end(), volume->content().begin() + c.offset))
            << std::hex << c.offset << " " << c.count;
    }
}

TEST_F(Discovery, ReadsStopAtTheEndOfTheWindow)
{
    auto volume = std::make_shared<RecordingVolume>();
    InstalledDrives installed({volumeDrive('F', volume)});
    ASSERT_EQ(findDevice(), 1);
    std::vector<uint8_t> got(8192, 0);
    // 8192 bytes from 0xF000 would end at 0x11000, so the 4096 up to 0x10000 are delivered and
    // reported. Callers must look at the returned count, as a long request can come back shorter.
    EXPECT_EQ(readDataWindow(0xF000, got.data(), 8192), 4096u);
    EXPECT_EQ(volume->reads().back(), (RecordingVolume::Read{0xF000, 4096}));
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + 4096, volume->content().begin() + 0xF000));
}

// Once found, the reader's volume is the only one the link talks to, whatever letter it has.
TEST_F(Discovery, TheFoundVolumeIsKeptUntilForgotten)
{
    auto first = std::make_shared<RecordingVolume>();
    auto second = std::make_shared<RecordingVolume>();
    uint8_t bytes[16];
    {
        InstalledDrives installed({volumeDrive('F', first)});
        ASSERT_EQ(findDevice(), 1);
    }
    // Another volume takes the letter, and a third drive appears below it.
    InstalledDrives replaced({volumeDrive('D', std::make_shared<RecordingVolume>()), volumeDrive('F', second)});
    // Letter F exists again, but with another volume behind it: the link is bound to the volume it
    // found, so reads and commands move nothing.
    EXPECT_EQ(readDataWindow(0x8000, bytes, 16), 0u);
    EXPECT_EQ(sendCommandSectors(std::vector<uint8_t>(512).data(), 512), 0u);
    EXPECT_EQ(device::linkFault(), device::LinkFault::Disconnected);
    // A new scan does not help while the lost volume is kept, although D and F would both answer;
    // second must not even be read.
    EXPECT_EQ(findDevice(), 0);
    EXPECT_TRUE(second->reads().empty());

    // Forgetting the volume lets the scan choose afresh, and it now takes D, the lowest letter.
    // The fault is cleared separately, so the None below shows that the new scan raised none.
    device::forgetVolume();
    device::clearLinkFault();
    ASSERT_EQ(findDevice(), 1);
    EXPECT_EQ(device::driveLetter(), 'D');
    EXPECT_EQ(device::linkFault(), device::LinkFault::None);
}

TEST_F(Discovery, ACancelFlagStopsEveryAccess)
{
    auto volume = std::make_shared<RecordingVolume>();
    InstalledDrives installed({volumeDrive('F', volume)});
    ASSERT_EQ(findDevice(), 1);
    std::atomic<int32_t> cancel{0};
    // The link keeps the address and looks at the value on each access, so storing 1 below takes
    // effect without another call.
    device::setCancelFlag(&cancel);
    uint8_t bytes[16];
    EXPECT_EQ(readDataWindow(0x8000, bytes, 16), 16u);
    cancel = 1;
    // Compared after the refused calls, to show that the flag stops them before the volume is
    // asked.
    const size_t reads = volume->reads().size();
    EXPECT_EQ(readDataWindow(0x8000, bytes, 16), 0u);
    EXPECT_EQ(initDevice(false), 0u);
    EXPECT_EQ(volume->reads().size(), reads);
    EXPECT_EQ(device::linkFault(), device::LinkFault::Cancelled);
    // The flag is a local variable, so the link must let go of it before the test returns. Reading
    // then works again, though the Cancelled fault was never cleared.
    device::setCancelFlag(nullptr);
    EXPECT_EQ(readDataWindow(0x8000, bytes, 16), 16u);
}

// The device cannot act on part of a command: a write that moves fewer bytes failed.
TEST_F(Discovery, ACommandWriteCutShortIsAFailedWrite)
{
    auto volume = std::make_shared<RecordingVolume>();
    InstalledDrives installed({volumeDrive('F', volume)});
    ASSERT_EQ(findDevice(), 1);
    std::vector<uint8_t> command(1024, 0);
    EXPECT_EQ(sendCommandSectors(command.data(), 1024), 1024u);
    // The volume now takes 512 of 1024 bytes, and the send reports 0 rather than 512. The 512-byte
    // command of initDevice is left with nothing at all and fails too.
    volume->writeShortBy = 512;
    EXPECT_EQ(sendCommandSectors(command.data(), 1024), 0u);
    EXPECT_EQ(initDevice(false), 0u);
}

// One program at a time: the hold on a reader is shared with every other program.
TEST_F(Discovery, TheReaderIsHeldAgainstOtherPrograms)
{
    testsupport::TempDir dir;
    // 0x8800 is 0x8000 plus 2048, just enough for the probe to get its whole identity block.
    testsupport::writeAll(dir.file("VKBRIDGE.DMP"), std::vector<uint8_t>(0x8800, 1));
    const platform::Drive drive = InstalledDrives::folder('E', dir.path());
    InstalledDrives installed({drive});
    ASSERT_EQ(findDevice(), 1);
    ASSERT_EQ(device::lockReader(), device::ReaderHold::Held);
    EXPECT_EQ(device::lockReader(), device::ReaderHold::Held);  // already ours
    // Locking the same drive directly, with a handle of its own, plays the other program: the hold
    // excludes it even within one process.
    int other = -1;
    EXPECT_EQ(platform::lockVolume(drive, &other), platform::VolumeLockResult::Busy);
    device::unlockReader();
    ASSERT_EQ(platform::lockVolume(drive, &other), platform::VolumeLockResult::Held);
    // The other way round: lockReader reports Busy while the other handle holds the volume, and
    // succeeds once it is released, without a new scan.
    EXPECT_EQ(device::lockReader(), device::ReaderHold::Busy);
    platform::unlockVolume(other);
    EXPECT_EQ(device::lockReader(), device::ReaderHold::Held);
    device::unlockReader();
}

TEST_F(Discovery, FailedReadsLeaveTheDestinationAlone)
{
    auto volume = std::make_shared<RecordingVolume>();
    InstalledDrives installed({volumeDrive('F', volume)});
    ASSERT_EQ(findDevice(), 1);
    uint8_t bytes[4] = {9, 9, 9, 9};
    // Only two of the four bytes exist before 0x10000. Unlike the long read cut at the end of the
    // window, a short one is all or nothing, so the two that exist are not delivered either.
    EXPECT_EQ(readDataWindow(0xFFFE, bytes, 4), 0u) << "the file ends inside the request";
    EXPECT_EQ(readDataWindow(0x20000, bytes, 4), 0u);
    EXPECT_EQ(readDataWindow(0, nullptr, 4), 0u);
    EXPECT_EQ(readDeviceFile("Q:\\DUMP.ROM", bytes, 4, 0), 0u);
    EXPECT_EQ(bytes[0], 9);
}

TEST_F(Discovery, InitDeviceInstallsTheBusOperationsEvenWhenTheSendFails)
{
    // Holds only on fresh link state, which the reset in SetUp provides.
    EXPECT_EQ(busOperations().cpuRead, nullptr);
    {
        InstalledDrives none(std::vector<platform::Drive>{});
        EXPECT_EQ(findDevice(), 0);
        // There is no drive to send to, hence 0, but the table must be filled all the same:
        // callers go through these pointers without a null check of their own being tested here.
        EXPECT_EQ(initDevice(false), 0u);
    }
    const BusOperations& ops = busOperations();
    // CPU and PPU reads share one function, as both fetch their bytes from the same data window.
    EXPECT_EQ(ops.cpuRead, &readDataWindow);
    EXPECT_EQ(ops.ppuRead, &readDataWindow);
    EXPECT_EQ(ops.cpuWrite, &cpuWritePairs);
    EXPECT_EQ(ops.ppuWrite, &ppuWritePairs);
    EXPECT_EQ(ops.cpuWriteFlash, &cpuFlashWritePairs);
    EXPECT_EQ(ops.prgFlashWrite, &prgFlashProgram);
    EXPECT_EQ(ops.chrFlashWrite, &chrFlashProgram);
    EXPECT_EQ(ops.saveRamWrite, &saveRamBytes);
}

TEST_F(Discovery, AFailingCommandFileFailsEveryCommandAndDeviceInfoReadsNothing)
{
    auto reader = std::make_shared<VirtualReader>();
    InstalledDrives installed({InstalledDrives::reader('F', reader)});
    ASSERT_EQ(findDevice(), 1);
    // Set after the device was found, so the failures below come from the command file and not
    // from a missing reader.
    reader->setCommandFileFailing(true);
    EXPECT_EQ(initDevice(false), 0u);
    uint8_t info[16];
    // A filler value that shows whether the failed call touched any of the 16 bytes.
    std::fill(std::begin(info), std::end(info), 0xCC);
    EXPECT_EQ(readDeviceInfo(info, 16), 0);
    EXPECT_TRUE(std::all_of(std::begin(info), std::end(info), [](uint8_t b) { return b == 0xCC; }));
    const int32_t a = 0x8000;
    const int32_t v = 1;
    EXPECT_EQ(cpuWritePairs(&a, &v, 1), 0u);

    // The reader answers again without another scan: failed commands do not make the link drop its
    // volume.
    reader->setCommandFileFailing(false);
    EXPECT_EQ(readDeviceInfo(info, 16), 1);
    EXPECT_TRUE(std::equal(reader->key().begin(), reader->key().end(), info));
}

// Every command, read and file transfer opens and closes its file.
TEST_F(Discovery, NoHandleStaysOpen)
{
    testsupport::TempDir dir;
    testsupport::writeAll(dir.file("VKBRIDGE.DMP"), std::vector<uint8_t>(0x8800, 1));
    testsupport::writeAll(dir.file("DUMP.ROM"), std::vector<uint8_t>(0x10000, 2));
    InstalledDrives installed({InstalledDrives::folder('E', dir.path())});
    // Counted after the files and the drive are set up, so a difference at the end can only come
    // from the calls between.
    const int before = testsupport::openDescriptorCount();
    ASSERT_EQ(findDevice(), 1);
    EXPECT_EQ(initDevice(false), 512u);
    uint8_t bytes[8192];
    EXPECT_EQ(readDataWindow(0xE000, bytes, sizeof bytes), 8192u);
    EXPECT_EQ(readDataWindow(0xE001, bytes, 3), 3u);
    EXPECT_EQ(readDeviceInfo(bytes, 16), 1);
    EXPECT_EQ(writeFile(dir.file("out.sav").c_str(), bytes, 100), 100);
    // Offset 90 plus 10 bytes ends exactly at the end of the 100-byte file.
    EXPECT_EQ(readFileAt(dir.file("out.sav").c_str(), bytes, 10, 90), 10);
    // The failing paths count as well: a missing file, a null destination for a file that exists,
    // and a folder that does not exist must each leave no handle behind.
    EXPECT_EQ(readFileAt(dir.file("missing").c_str(), bytes, 10, 0), 0);
    EXPECT_EQ(readFileAt(dir.file("out.sav").c_str(), nullptr, 10, 0), 0);
    EXPECT_EQ(writeFile(dir.file("no/dir.sav").c_str(), bytes, 10), 0);
    EXPECT_EQ(testsupport::openDescriptorCount(), before);
    // Both initDevice and readDeviceInfo have sent a command by now, yet the file holds 512 bytes:
    // commands are not appended to one another.
    EXPECT_EQ(testsupport::readAll(dir.file("CMD.CMD")).size(), 512u);
}

} // namespace
