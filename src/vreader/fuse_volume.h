// The virtual reader mounted as a real folder through FUSE, so that the device link reaches it
// through the same discovery, unbuffered reads and write-through command writes as real hardware.
#pragma once

#include <atomic>
#include <memory>
#include <signal.h>
#include <string>
#include <thread>

#include "devsim/virtual_reader.h"

struct fuse;

namespace vreader {

struct MountOptions {
    // Lets other users in (a mount made by root for a desktop user); needs root or user_allow_other.
    bool allowOther = false;
};

class FuseVolume {
public:
    explicit FuseVolume(std::shared_ptr<devsim::VirtualReader> reader);
    // Unmounts if still mounted.
    ~FuseVolume();
    FuseVolume(const FuseVolume&) = delete;
    FuseVolume& operator=(const FuseVolume&) = delete;

    // false with a reason in error when the folder cannot be mounted; it must be an empty folder.
    bool mount(const std::string& mountPoint, const MountOptions& options, std::string* error);
    // Serves requests until SIGINT or SIGTERM, or an unmount from outside, then unmounts. Block
    // stopSignals() in the whole process before mount() (before any thread starts): serve() takes
    // them by waiting for them, never in a handler, so a signal cannot slip in between a check and a
    // read of the FUSE device, and nothing else ends the process with the folder still mounted.
    // false when it unmounted because reading the FUSE device kept failing or the kernel aborted
    // the connection.
    bool serve();
    static sigset_t stopSignals();
    // Serves requests on a thread of its own until unmount() (tests and benchmarks). The thread
    // takes SIGUSR2, which unmount() sends it; a handler the process has for it must not restart
    // system calls (without one, start() installs a handler that does nothing).
    void start();
    // Returns once the loop has ended, also when another mount namespace holds a copy of the mount.
    void unmount();
    // The kernel ended the connection (an unmount from outside) or serving gave up.
    bool loopEnded() const { return loopEnded_; }

    // The requests served since the mount, and the reads and writes of a file among them (every
    // other one is the cost of reaching the files).
    struct Served {
        uint64_t requests = 0;
        uint64_t transfers = 0;
    };
    Served served() const;

    const std::string& mountPoint() const { return mountPoint_; }
    bool mounted() const { return fuse_ != nullptr; }

    struct State;

private:
    void runLoop();

    std::unique_ptr<State> state_;
    struct fuse* fuse_ = nullptr;
    std::string mountPoint_;
    std::string absoluteMountPoint_;
    std::string device_;  // "major:minor" of the mount, as the mount table has it
    std::thread loop_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> loopEnded_{false};
    std::atomic<bool> gaveUp_{false};
};

// Whether this process can mount FUSE folders at all; the reason when not.
bool fuseUsable(std::string* reason);

} // namespace vreader
