// The hold on a reader's volume between programs: taken on the volume's own root folder, so that
// nothing another user leaves in a shared folder can weaken it, and never pretended when it
// cannot be taken. Every other program here is a child process, which also keeps a step that
// hangs from hanging the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "drive_folder.h"
#include "platform/volume_lock.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using testsupport::ChildProcess;

constexpr uid_t kNobody = 65534;

// Another program's try at the hold; it keeps what it gets until it ends.
int lockIn(const Drive& drive)
{
    int handle = -1;
    return static_cast<int>(lockVolume(drive, &handle));
}

constexpr int kHeld = static_cast<int>(VolumeLockResult::Held);
constexpr int kBusy = static_cast<int>(VolumeLockResult::Busy);
constexpr int kUnavailable = static_cast<int>(VolumeLockResult::Unavailable);

// Where programs that held a reader by a lock file named it.
std::string oldLockPath(const std::string& root)
{
    struct stat st {};
    ::stat(root.c_str(), &st);
    char name[128];
    std::snprintf(name, sizeof name, "/run/lock/cartovex-reader-%llx-%llx.lock",
                  static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
    return name;
}

// Whatever another user can make in /run/lock under the name the lock file had: the hold is as
// good as without it, it goes with its holder's process, and nothing is added there.
TEST_F(DriveFolder, AnotherProgramIsBusyWhateverLiesInTheSharedLockFolder)
{
    if (::access("/run/lock", W_OK) != 0)
        GTEST_SKIP() << "no writable /run/lock here";
    const std::string planted = oldLockPath(dir.path());
    const std::string elsewhere = dir.file("elsewhere");
    testsupport::writeAll(elsewhere, {});
    const struct {
        const char* what;
        std::function<int()> plant;
        mode_t type;
    } cases[] = {
        {"a link", [&] { return ::symlink(elsewhere.c_str(), planted.c_str()); }, S_IFLNK},
        {"a folder", [&] { return ::mkdir(planted.c_str(), 0755); }, S_IFDIR},
        {"a FIFO", [&] { return ::mkfifo(planted.c_str(), 0644); }, S_IFIFO},
        {"nothing", [] { return 0; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(planted.c_str());
        ::rmdir(planted.c_str());
        ASSERT_EQ(c.plant(), 0);
        if (c.type) {
            ASSERT_EQ(::lchown(planted.c_str(), kNobody, kNobody), 0);
        }

        ChildProcess first([&] { return lockIn(drive); });
        EXPECT_EQ(first.said(), kHeld);
        ChildProcess second([&] { return lockIn(drive); });
        EXPECT_EQ(second.said(), kBusy);
        first.end();
        ChildProcess third([&] { return lockIn(drive); });
        EXPECT_EQ(third.said(), kHeld);
        third.end();

        struct stat st {};
        if (c.type) {
            ASSERT_EQ(::lstat(planted.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, c.type);
        } else {
            EXPECT_NE(::lstat(planted.c_str(), &st), 0) << "a lock file was left in /run/lock";
        }
    }
    ::unlink(planted.c_str());
    ::rmdir(planted.c_str());
}

// No folder to hold, or none that is the root itself: no hold, and no waiting on a FIFO.
TEST_F(DriveFolder, WithoutItsOwnRootFolderAVolumeCannotBeHeld)
{
    const std::string real = dir.makeDir("real");
    ASSERT_EQ(::symlink(real.c_str(), dir.file("link").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    testsupport::writeAll(dir.file("plain"), {1});
    for (const char* root : {"", "gone", "link", "fifo", "plain"}) {
        SCOPED_TRACE(root);
        Drive folder = drive;
        folder.rootFolder = *root ? dir.file(root) : std::string();
        ChildProcess other([&] {
            int handle = 0;
            const VolumeLockResult got = lockVolume(folder, &handle);
            return handle == -1 ? static_cast<int>(got) : -1;
        });
        EXPECT_EQ(other.said(), kUnavailable);
    }
}

// A child made by fork shares the parent's hold; letting go of its copy must leave the parent
// holding, and the parent's end must free the volume while the child still runs.
TEST_F(DriveFolder, AForkedChildLetsGoOfItsCopyOfTheHoldOnly)
{
    int mine = -1;
    ASSERT_EQ(lockVolume(drive, &mine), VolumeLockResult::Held);
    ChildProcess child([&] {
        closeInheritedVolumeLock(mine);
        return 0;
    });
    ASSERT_EQ(child.said(), 0);
    ChildProcess whileHeld([&] { return lockIn(drive); });
    EXPECT_EQ(whileHeld.said(), kBusy);
    whileHeld.end();  // it was made while the hold was ours, so it has a copy too
    unlockVolume(mine);
    ChildProcess afterwards([&] { return lockIn(drive); });
    EXPECT_EQ(afterwards.said(), kHeld);
}

} // namespace
