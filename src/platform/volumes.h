// Drive letters, drive types and the seam that replaces the table of drives.
//
// The device shows up as a removable drive named by a letter. On Linux the mounted removable
// volumes get the letters D..Z, sorted by mount point; tests and the virtual reader can replace
// that table with folders or in-process volumes at letters of their choosing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class DriveType {
    NoRootDirectory,  // no such drive
    Removable,
    Fixed,
};

// A volume served in process, without a file system behind it.
class VirtualVolume {
public:
    virtual ~VirtualVolume() = default;

    // Whether the root holds a file of this name (the name is matched case-insensitively).
    virtual bool hasFile(const std::string& name) const = 0;
    // Reads up to count bytes at offset; the number read (0 at the end of the file), or -1.
    virtual int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) = 0;
    // Opens the file for "create or truncate" writing; false when it cannot be created.
    virtual bool beginWrite(const std::string& name) = 0;
    // Writes count bytes at offset; the number written, or -1.
    virtual int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) = 0;
    // The written length once the writer closes the file.
    virtual void endWrite(const std::string& name, uint64_t length) = 0;
};

struct Drive {
    char letter = 0;                      // 'A'..'Z'
    DriveType type = DriveType::Removable;
    std::string rootFolder;               // a folder that plays the drive's root, or
    std::shared_ptr<VirtualVolume> volume; // a volume served in process
};

// Bit n set when drive letter 'A' + n exists.
uint32_t logicalDrives();
DriveType driveType(char letter);
// Asks for the volume's name; the answer carries no meaning for the device link.
bool volumeInformation(char letter, char* volumeName, uint32_t volumeNameSize);

// The table in force: the replacement while there is one, else the system's drives.
std::vector<Drive> currentDrives();
// The drive behind a letter, if there is one.
bool lookupDrive(char letter, Drive* drive);

// Replaces the table of drives until restoreSystemDrives() is called.
void overrideDrives(std::vector<Drive> drives);
void restoreSystemDrives();

// The drives of this machine: mounted removable volumes, sorted by mount point, lettered from D.
std::vector<Drive> systemDrives();

// A mounted volume that counts as removable.
struct MountedVolume {
    std::string mountPoint;
    std::string fileSystem;
    std::string source;
    bool removable = false;
};

// The volumes behind systemDrives(), in the same order.
std::vector<MountedVolume> systemRemovableVolumes();

// Pure core of systemDrives(), for tests: the mount table in /proc/self/mountinfo form, the sysfs
// root (normally "/sys") and the folders under which desktop Linux mounts removable media.
std::vector<MountedVolume> removableVolumes(const std::string& mountInfo, const std::string& sysfsRoot,
                                            const std::vector<std::string>& mediaRoots);
std::vector<Drive> lettersFor(const std::vector<MountedVolume>& volumes);

} // namespace platform
