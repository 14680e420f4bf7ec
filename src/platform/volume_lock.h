// An exclusive hold on a drive's volume that every program on this machine honours.
#pragma once

#include "platform/volumes.h"

namespace platform {

enum class VolumeLockResult {
    Held,        // the hold is ours until unlockVolume
    Busy,        // another holder has it
    Unavailable, // no hold could be taken: nothing may use the volume without one
};

// On Linux, flock on the volume's root folder itself (opened without following a link and
// without waiting), so no name in a shared folder can stand in for it or leave anything behind;
// on Windows a lock file per volume in the all-users application data folder, opened without
// sharing. Either goes with the holder's process, however that ends. *handle gets what
// unlockVolume takes. A volume served in process is held without a handle (*handle stays -1).
VolumeLockResult lockVolume(const Drive& drive, int* handle);
void unlockVolume(int handle);
// For a child made by fork: closes the child's copy of the handle without releasing the hold,
// which stays with the parent alone.
void closeInheritedVolumeLock(int handle);

} // namespace platform
