#include "platform/volumes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/local_volume.h"
#include "platform/mount_table.h"

namespace platform {
namespace {

bool readWholeFile(const std::string& path, std::string* text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    text->clear();
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
        text->append(chunk, static_cast<size_t>(got));
    ::close(fd);
    return got == 0;
}

bool isPseudoFileSystem(const std::string& type)
{
    static const std::set<std::string> pseudo = {
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts",
        "devtmpfs", "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore",
        "ramfs", "rpc_pipefs", "securityfs", "selinuxfs", "sysfs", "tracefs", "overlay",
        "squashfs", "tmpfs",
    };
    return pseudo.count(type) != 0;
}

bool flagFileSaysOne(const std::string& path)
{
    std::string text;
    return readWholeFile(path, &text) && !text.empty() && text[0] == '1';
}

// A block device is removable when it, or the disk a partition belongs to, says so in sysfs.
bool blockDeviceRemovable(const std::string& sysfsRoot, const std::string& majorMinor)
{
    const std::string link = sysfsRoot + "/dev/block/" + majorMinor;
    char resolved[PATH_MAX];
    if (!realpath(link.c_str(), resolved))
        return false;
    const std::string dir = resolved;
    if (flagFileSaysOne(dir + "/removable"))
        return true;
    struct stat st;
    if (stat((dir + "/partition").c_str(), &st) == 0) {
        const std::string parent = dir.substr(0, dir.find_last_of('/'));
        return flagFileSaysOne(parent + "/removable");
    }
    return false;
}

bool isUnder(const std::string& path, const std::string& root)
{
    if (root.empty())
        return false;
    std::string prefix = root;
    if (prefix.back() != '/')
        prefix += '/';
    return path.compare(0, prefix.size(), prefix) == 0 && path.size() > prefix.size();
}

} // namespace

std::vector<MountedVolume> removableVolumes(const std::string& mountInfo, const std::string& sysfsRoot,
                                            const std::vector<std::string>& mediaRoots)
{
    std::vector<MountedVolume> found;
    std::istringstream lines(mountInfo);
    std::string line;
    while (std::getline(lines, line)) {
        // id parent major:minor root mountpoint options [optional...] - fstype source superoptions
        std::istringstream fields(line);
        std::vector<std::string> parts;
        std::string part;
        while (fields >> part)
            parts.push_back(part);
        const auto dash = std::find(parts.begin(), parts.end(), "-");
        if (parts.size() < 5 || dash == parts.end() || parts.end() - dash < 3)
            continue;
        MountedVolume volume;
        volume.mountId = std::strtoull(parts[0].c_str(), nullptr, 10);
        volume.mountPoint = unescapeMountField(parts[4]);
        volume.fileSystem = *(dash + 1);
        volume.source = unescapeMountField(*(dash + 2));
        if (isPseudoFileSystem(volume.fileSystem))
            continue;
        bool underMedia = false;
        for (const std::string& root : mediaRoots)
            underMedia = underMedia || isUnder(volume.mountPoint, root);
        volume.removable = underMedia || blockDeviceRemovable(sysfsRoot, parts[2]);
        if (volume.removable)
            found.push_back(volume);
    }
    // A mount point that appears twice (one mount over another) gets one letter: the upper mount,
    // the later line, is the one its paths reach.
    std::stable_sort(found.begin(), found.end(),
                     [](const MountedVolume& a, const MountedVolume& b) { return a.mountPoint < b.mountPoint; });
    std::vector<MountedVolume> unique;
    for (MountedVolume& volume : found) {
        if (!unique.empty() && unique.back().mountPoint == volume.mountPoint)
            unique.back() = std::move(volume);
        else
            unique.push_back(std::move(volume));
    }
    return unique;
}

namespace {

// Every device file access asks for the table; reading the mount table is cheap, but judging each
// volume through sysfs is not, so the answer is kept until the mount table changes. The letters
// live as long as the process, as the system's drive letters do.
struct SystemTable {
    std::mutex mutex;
    std::string mountInfo;
    std::vector<MountedVolume> volumes;
    DriveLetters letters;
    std::vector<Drive> drives;
    bool read = false;
};

SystemTable& systemTable()
{
    static SystemTable table;
    return table;
}

// Brings the table up to date with the mount table; the caller holds the table's mutex.
void refreshSystemTable(SystemTable& table)
{
    std::string mountInfo;
    if (!readWholeFile("/proc/self/mountinfo", &mountInfo))
        mountInfo.clear();
    if (table.read && mountInfo == table.mountInfo)
        return;
    table.volumes = removableVolumes(mountInfo, "/sys", {"/media", "/run/media"});
    table.drives = table.letters.update(table.volumes);
    table.mountInfo = std::move(mountInfo);
    table.read = true;
}

} // namespace

std::vector<MountedVolume> systemRemovableVolumes()
{
    SystemTable& table = systemTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    refreshSystemTable(table);
    return table.volumes;
}

std::vector<Drive> systemDrives()
{
    SystemTable& table = systemTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    refreshSystemTable(table);
    return table.drives;
}

bool localVolumeIdOf(const Drive& drive, VolumeId* id)
{
    struct stat root;
    if (::stat(drive.rootFolder.c_str(), &root) != 0)
        return false;
    id->mountId = drive.mountId;
    id->device = static_cast<uint64_t>(root.st_dev);
    // A mounted volume is told apart by its mount; a folder standing in for one by its inode.
    id->rootInode = drive.mountId ? 0 : static_cast<uint64_t>(root.st_ino);
    return true;
}

bool localVolumeName(const Drive& drive, char* volumeName, uint32_t volumeNameSize)
{
    const std::string name = drive.rootFolder.substr(drive.rootFolder.find_last_of('/') + 1);
    const size_t n = std::min<size_t>(name.size(), volumeNameSize - 1);
    name.copy(volumeName, n);
    volumeName[n] = '\0';
    return true;
}

} // namespace platform
