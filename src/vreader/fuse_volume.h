// The virtual reader mounted as a real folder through FUSE, so that the device link reaches it
// through the same discovery, unbuffered reads and write-through command writes as real hardware.
#pragma once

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

    // false with a reason in error when the folder cannot be mounted.
    bool mount(const std::string& mountPoint, const MountOptions& options, std::string* error);
    // Serves requests on this thread until SIGINT, SIGTERM or SIGHUP, or an outside unmount, then
    // unmounts. false when the signal handlers could not be installed. Block stopSignals() before
    // mount() so that a signal in between cannot end the process with the folder still mounted;
    // serve() unblocks them once its handlers are in place.
    bool serve();
    static sigset_t stopSignals();
    // Serves requests on a thread of its own until unmount() (tests and benchmarks).
    void start();
    void unmount();

    const std::string& mountPoint() const { return mountPoint_; }
    bool mounted() const { return fuse_ != nullptr; }

    struct State;

private:
    std::unique_ptr<State> state_;
    struct fuse* fuse_ = nullptr;
    std::string mountPoint_;
    std::thread loop_;
};

// Whether this process can mount FUSE folders at all; the reason when not.
bool fuseUsable(std::string* reason);

} // namespace vreader
