// The reader line's news on Windows: WM_DEVICECHANGE read for the letters that came or went, and a
// new letter looked at for the reader's three files, through the filter the program installs.
#include <windows.h>
// After windows.h, which it needs.
#include <dbt.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QStringList>

#include "device/transport.h"
#include "devsim/virtual_reader.h"
#include "session/reader_watch.h"
#include "session/volume_news_win32.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

DEV_BROADCAST_VOLUME volumeBroadcast(uint32_t unitMask)
{
    DEV_BROADCAST_VOLUME volume = {};
    volume.dbcv_size = sizeof volume;
    volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
    volume.dbcv_unitmask = unitMask;
    return volume;
}

uint32_t bitOf(char letter)
{
    return 1u << (letter - 'A');
}

TEST(VolumeNews, TheUnitMaskNamesTheLetters)
{
    const struct {
        uint32_t mask;
        const char* letters;
    } cases[] = {
        {0, ""}, {1, "A"}, {bitOf('E') | bitOf('F'), "EF"}, {bitOf('Z'), "Z"}, {0xFC000000u | bitOf('R'), "R"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lettersOfUnitMask(c.mask), c.letters) << c.mask;
}

TEST(VolumeNews, OnlyAVolumeComingOrGoingIsNews)
{
    DEV_BROADCAST_VOLUME volume = volumeBroadcast(bitOf('R'));
    DEV_BROADCAST_VOLUME none = volumeBroadcast(0);
    DEV_BROADCAST_HDR port = {};
    port.dbch_size = sizeof port;
    port.dbch_devicetype = DBT_DEVTYP_PORT;
    const auto at = [](const void* broadcast) { return reinterpret_cast<intptr_t>(broadcast); };
    const struct {
        unsigned message;
        uintptr_t wParam;
        intptr_t lParam;
        bool news;
        bool arrived;
    } cases[] = {
        {WM_DEVICECHANGE, DBT_DEVICEARRIVAL, at(&volume), true, true},
        {WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, at(&volume), true, false},
        {WM_DEVICECHANGE, DBT_DEVICEQUERYREMOVE, at(&volume), false, false},
        {WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0, false, false},
        {WM_DEVICECHANGE, DBT_DEVICEARRIVAL, at(&port), false, false},
        {WM_DEVICECHANGE, DBT_DEVICEARRIVAL, at(&none), false, false},
        {WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0, false, false},
        {WM_SETTINGCHANGE, DBT_DEVICEARRIVAL, at(&volume), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " " << c.wParam);
        VolumeNews news;
        ASSERT_EQ(volumeNewsOf(c.message, c.wParam, c.lParam, &news), c.news);
        if (c.news) {
            EXPECT_EQ(news.arrived, c.arrived);
            EXPECT_EQ(news.letters, "R");
        }
    }
}

// Folders at drive letters stand in for volumes; the news is handed to the filters as the
// system's message would be.
class ReaderWatchOnWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {device::kCommandFile, device::kStatusFile, device::kDataWindow})
            ASSERT_TRUE(testsupport::writeAll(reader + "/" + name, {0}));
        ASSERT_TRUE(testsupport::writeAll(stick + "/" + device::kCommandFile, {0}));
    }
    // The table before goes first: its end restores the system's drives.
    void put(std::vector<platform::Drive> drives)
    {
        installed.reset();
        installed = std::make_unique<devsim::InstalledDrives>(drives);
    }
    void tell(UINT event, uint32_t unitMask)
    {
        DEV_BROADCAST_VOLUME volume = volumeBroadcast(unitMask);
        MSG msg = {};
        msg.message = WM_DEVICECHANGE;
        msg.wParam = event;
        msg.lParam = reinterpret_cast<LPARAM>(&volume);
        long result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArrayLiteral("windows_generic_MSG"), &msg,
                                                                &result);
    }

    int argc = 1;
    char name[8] = "tests";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    testsupport::TempDir dir;
    std::string reader = dir.makeDir("reader");
    std::string stick = dir.makeDir("stick");
    std::unique_ptr<devsim::InstalledDrives> installed;
};

TEST_F(ReaderWatchOnWindows, ANewLetterIsLookedAtAndOneThatGoesIsNamed)
{
    // A reader there at the start says nothing.
    put({devsim::InstalledDrives::folder('Q', reader)});
    ReaderWatch watch;
    ASSERT_TRUE(watch.watching());
    QStringList appeared;
    QStringList gone;
    QObject::connect(&watch, &ReaderWatch::readerAppeared,
                     [&](const QString& letter, const QString& folder) { appeared << letter + folder; });
    QObject::connect(&watch, &ReaderWatch::readerGone,
                     [&](const QString& letter, const QString&) { gone << letter; });

    // A stick with one of the names, a fixed drive and a letter with nothing behind it are no readers.
    put({devsim::InstalledDrives::folder('Q', reader), devsim::InstalledDrives::folder('R', reader),
         devsim::InstalledDrives::folder('S', stick),
         devsim::InstalledDrives::folder('T', reader, platform::DriveType::Fixed)});
    tell(DBT_DEVICEARRIVAL, bitOf('R') | bitOf('S') | bitOf('T') | bitOf('U'));
    EXPECT_EQ(appeared, QStringList{QStringLiteral("R:") + QString::fromStdString(reader)});
    EXPECT_TRUE(gone.isEmpty());

    put({devsim::InstalledDrives::folder('Q', reader), devsim::InstalledDrives::folder('S', stick)});
    tell(DBT_DEVICEREMOVECOMPLETE, bitOf('R') | bitOf('Q'));
    EXPECT_EQ(gone, (QStringList{QStringLiteral("Q:"), QStringLiteral("R:")}));
    EXPECT_EQ(appeared.size(), 1);

    // The same letter again is a new volume.
    put({devsim::InstalledDrives::folder('R', reader)});
    tell(DBT_DEVICEARRIVAL, bitOf('R'));
    EXPECT_EQ(appeared.size(), 2);
}

} // namespace
