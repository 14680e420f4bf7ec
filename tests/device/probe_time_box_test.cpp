// A probe given up after a time: what it finds reaches the link's state as an ordinary probe's
// would, and a volume that never answers costs the time and no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "device/device_link.h"
#include "devsim/virtual_reader.h"
#include "support/temp_dir.h"

namespace {

using devsim::InstalledDrives;

// Every file holds the same pattern; with hangs set, a read never comes back, as on a FUSE volume
// whose server was stopped.
class PatternVolume : public platform::VirtualVolume {
public:
    explicit PatternVolume(bool withStatus, bool hangs = false)
        : withStatus_(withStatus), hangs_(hangs), content_(testsupport::patternBytes(0x10000, 8))
    {
    }
    bool hasFile(const std::string& name) const override { return withStatus_ || name != device::kStatusFile; }
    int64_t readAt(const std::string&, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        while (hangs_)
            std::this_thread::sleep_for(std::chrono::hours(1));
        const uint64_t n = offset < content_.size() ? std::min<uint64_t>(count, content_.size() - offset) : 0;
        std::copy_n(content_.begin() + static_cast<std::ptrdiff_t>(offset), n, destination);
        return static_cast<int64_t>(n);
    }
    bool beginWrite(const std::string&) override { return true; }
    int64_t writeAt(const std::string&, uint64_t, const uint8_t*, uint32_t count) override { return count; }
    void endWrite(const std::string&, uint64_t) override {}

    const std::vector<uint8_t>& content() const { return content_; }

private:
    bool withStatus_;
    bool hangs_;
    std::vector<uint8_t> content_;
};

platform::Drive drive(char letter, std::shared_ptr<platform::VirtualVolume> volume)
{
    platform::Drive d;
    d.letter = letter;
    d.volume = std::move(volume);
    return d;
}

class ProbeTimeBox : public ::testing::Test {
protected:
    void SetUp() override { device::resetLinkState(); }
    void TearDown() override { device::resetLinkState(); }
};

TEST_F(ProbeTimeBox, AReaderFoundLeavesTheLinkOnItsVolumeAndANonReaderDoesNot)
{
    auto reader = std::make_shared<PatternVolume>(true);
    auto other = std::make_shared<PatternVolume>(false);
    auto lookalike = std::make_shared<PatternVolume>(true);
    {
        InstalledDrives installed({drive('E', other), drive('F', reader)});
        EXPECT_EQ(device::probeDriveTimeBoxed('E', 5000), device::ProbeAnswer::NotReader);
        EXPECT_FALSE(device::volumeKnown());
        ASSERT_EQ(device::probeDriveTimeBoxed('F', 5000), device::ProbeAnswer::Reader);
        EXPECT_TRUE(device::volumeKnown());
        EXPECT_EQ(device::driveLetter(), 'F');
        EXPECT_TRUE(std::equal(device::identityBlock(), device::identityBlock() + device::kIdentitySize,
                               reader->content().begin() + device::kIdentityOffset));
        uint8_t status[16] = {};
        EXPECT_EQ(readStatus(0, status, sizeof status), sizeof status);
    }
    // The volume the child looked at is the one the link now holds to: another at the same letter
    // is refused.
    InstalledDrives replaced({drive('F', lookalike)});
    EXPECT_EQ(findDevice(), 0);
    EXPECT_EQ(device::linkFault(), device::LinkFault::Disconnected);
}

#ifndef _WIN32
TEST_F(ProbeTimeBox, AVolumeThatNeverAnswersIsGivenUpAndTheNextOneStillAsked)
{
    InstalledDrives installed({drive('E', std::make_shared<PatternVolume>(true, true)),
                               drive('F', std::make_shared<PatternVolume>(true))});
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(device::probeDriveTimeBoxed('E', 300), device::ProbeAnswer::NoAnswer);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(3));
    EXPECT_FALSE(device::volumeKnown());
    EXPECT_EQ(device::probeDriveTimeBoxed('F', 5000), device::ProbeAnswer::Reader);
    EXPECT_EQ(device::driveLetter(), 'F');
}
#endif

} // namespace
