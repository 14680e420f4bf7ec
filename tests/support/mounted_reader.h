// A virtual reader mounted through FUSE in the test's own process, unmounted on every path.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "devsim/virtual_reader.h"
#include "vreader/fuse_volume.h"

namespace testsupport {

// Whether a mount sits at folder, in this process's mount namespace or in the one of the mount
// table given (/proc/PID/mountinfo).
inline bool mountedAt(const std::string& folder, const std::string& mountTable = "/proc/self/mountinfo")
{
    std::ifstream in(mountTable);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 5 && fields >> field; ++i) {
        }
        if (field == folder)
            return true;
    }
    return false;
}

// A fresh folder below /media for one mount, so that discovery counts it as removable.
inline std::string uniqueMediaFolder()
{
    static std::atomic<int> counter{0};
    return "/media/cartovex-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

class MountedReader {
public:
    ~MountedReader() { unmount(); }

    // Creates folder (removed again at unmount) and mounts reader there. Sets skip when this
    // machine cannot mount FUSE folders at all.
    bool mount(std::shared_ptr<devsim::VirtualReader> reader, const std::string& folder, std::string* skip)
    {
        if (!vreader::fuseUsable(skip))
            return false;
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
            *skip = "cannot create " + folder;
            return false;
        }
        folder_ = folder;
        volume_ = std::make_unique<vreader::FuseVolume>(std::move(reader));
        std::string error;
        if (!volume_->mount(folder, vreader::MountOptions{}, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        volume_->start();
        return true;
    }

    void unmount()
    {
        if (volume_)
            volume_->unmount();
        volume_.reset();
        if (!folder_.empty()) {
            EXPECT_FALSE(mountedAt(folder_)) << folder_ << " is still mounted";
            ::rmdir(folder_.c_str());
            folder_.clear();
        }
    }

    const std::string& folder() const { return folder_; }

private:
    std::unique_ptr<vreader::FuseVolume> volume_;
    std::string folder_;
};

} // namespace testsupport

// Mounts or skips the test with the reason; a mount that fails on a usable /dev/fuse fails it.
#define MOUNT_OR_SKIP(mounted, reader, folder)                                                                      \
    do {                                                                                                            \
        std::string skipReason;                                                                                     \
        if (!(mounted).mount((reader), (folder), &skipReason)) {                                                    \
            if (!skipReason.empty())                                                                                \
                GTEST_SKIP() << "FUSE is not usable here: " << skipReason;                                          \
            return;                                                                                                 \
        }                                                                                                           \
    } while (0)
