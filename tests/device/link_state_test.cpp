// The device link's state as another process takes it on: what it carries, where the reader is
// found afterwards, and the bytes it refuses.
#include <gtest/gtest.h>

#include <cstring>

#include "device/bus_operations.h"
#include "device/device_link.h"
#include "device/link_state.h"
#include "device/payload_cipher.h"
#include "devsim/nrom.h"
#include "support/reader_fixture.h"
#include "support/temp_dir.h"

namespace {

using LinkStateCarry = testsupport::ReaderFixture;

bool sameState(const device::LinkState& a, const device::LinkState& b)
{
    return a.letter == b.letter && std::memcmp(a.identity, b.identity, sizeof a.identity) == 0
           && a.volumeKnown == b.volumeKnown && a.volume == b.volume && a.busInstalled == b.busInstalled
           && a.keyed == b.keyed && std::memcmp(a.key, b.key, sizeof a.key) == 0 && a.source == b.source
           && a.readerRoot == b.readerRoot;
}

// A link that found the reader, initialised it and took its key is the same link after it is
// exported, cleared and imported: an in-process reader is reached through the stand-in at its
// letter, its volume not taken for known (the exporting process keeps to it).
TEST_F(LinkStateCarry, AnInProcessReaderIsReachedThroughTheStandIn)
{
    reader->insert(std::make_unique<devsim::NromBoard>(testsupport::patternBytes(32768, 3),
                                                       std::vector<uint8_t>(8192, 0)));
    ASSERT_EQ(findDevice(), 1);
    ASSERT_NE(initDevice(false), 0u);
    uint8_t info[16] = {};
    ASSERT_EQ(readDeviceInfo(info, 16), 1);
    setPayloadKey(info);
    const device::LinkState exported = device::exportLinkState();
    EXPECT_EQ(exported.source, device::ReaderSource::InProcess);
    EXPECT_TRUE(exported.volumeKnown && exported.busInstalled && exported.keyed);
    EXPECT_EQ(exported.volume.virtualVolume, nullptr);

    const std::string bytes = device::encodeLinkState(exported);
    drives.reset();
    device::resetLinkState();
    device::LinkState decoded;
    ASSERT_TRUE(device::decodeLinkState(bytes, &decoded));
    EXPECT_TRUE(sameState(decoded, exported));
    // The stand-in is this test's reader itself: what reaches it is what reaches the program's.
    devsim::InstalledDrives restored;
    device::importLinkState(decoded, reader);
    EXPECT_FALSE(device::volumeKnown());
    EXPECT_EQ(std::memcmp(device::identityBlock(), exported.identity, sizeof exported.identity), 0);
    uint8_t key[8] = {};
    ASSERT_TRUE(payloadKey(key));
    EXPECT_EQ(std::memcmp(key, info, sizeof key), 0);
    ASSERT_TRUE(busOperationsInstalled());
    uint8_t first = 0;
    EXPECT_EQ(busOperations().cpuRead(0x8000, &first, 1), 1u);
    EXPECT_EQ(first, testsupport::patternBytes(32768, 3)[0]);
}

// A folder standing in for the table is replaced in the other process too, with the volume known.
TEST(LinkState, AFolderReaderIsFoundAtItsLetterAgain)
{
    testsupport::TempDir folder;
    device::resetLinkState();
    device::LinkState state;
    {
        devsim::InstalledDrives installed({devsim::InstalledDrives::folder('G', folder.path())});
        const uint8_t identity[device::kIdentitySize] = {};
        device::adoptProbe('G', identity, platform::VolumeId{}, false);
        state = device::exportLinkState();
    }
    EXPECT_EQ(state.source, device::ReaderSource::Folder);
    EXPECT_EQ(state.readerRoot, folder.path());
    device::importLinkState(state, nullptr);
    platform::Drive drive;
    ASSERT_TRUE(platform::lookupDrive('G', &drive));
    EXPECT_EQ(drive.rootFolder, folder.path());
    platform::restoreSystemDrives();
    device::resetLinkState();
}

// Cut anywhere, lengthened, an unknown source or a letter no drive has: refused.
TEST(LinkState, RefusesBrokenBytes)
{
    device::LinkState state;
    state.letter = 'F';
    state.readerRoot = "/media/r";
    const std::string bytes = device::encodeLinkState(state);
    device::LinkState back;
    ASSERT_TRUE(device::decodeLinkState(bytes, &back));
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(device::decodeLinkState(bytes.substr(0, cut), &back)) << cut;
    EXPECT_FALSE(device::decodeLinkState(bytes + '\0', &back));
    std::string badLetter = bytes;
    badLetter[0] = '!';
    EXPECT_FALSE(device::decodeLinkState(badLetter, &back));
    std::string badSource = bytes;
    badSource[bytes.size() - 4 - state.readerRoot.size() - 1] = 3;
    EXPECT_FALSE(device::decodeLinkState(badSource, &back));
}

} // namespace
