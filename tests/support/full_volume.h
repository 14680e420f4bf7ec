// A small tmpfs mounted for one test and filled to the brim, so that the next write fails with
// ENOSPC. Needs root; a test skips without it.
#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class FullVolume {
public:
    ~FullVolume() { unmount(); }

    // Mounts a tmpfs of a few pages at folder (created). Sets skip when this machine will not.
    bool mount(const std::string& folder, std::string* skip)
    {
        if (::geteuid() != 0) {
            *skip = "mounting a tmpfs needs root";
            return false;
        }
        ::mkdir(folder.c_str(), 0755);
        if (::mount("cartovex-test", folder.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
            *skip = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            ::rmdir(folder.c_str());
            return false;
        }
        folder_ = folder;
        return true;
    }

    // Takes every free block with a filler file: what is already there stays readable.
    void fill() const
    {
        const std::string filler = folder_ + "/.filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::vector<char> block(4096, 'f');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }

    void unmount()
    {
        if (folder_.empty())
            return;
        ::umount2(folder_.c_str(), MNT_DETACH);
        ::rmdir(folder_.c_str());
        folder_.clear();
    }

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

} // namespace testsupport

#define FULL_VOLUME_OR_SKIP(volume, folder)                                                                         \
    do {                                                                                                            \
        std::string skipReason;                                                                                     \
        if (!(volume).mount((folder), &skipReason))                                                                 \
            GTEST_SKIP() << skipReason;                                                                             \
    } while (0)
