#include "platform/volumes.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>

#ifndef _WIN32
#include <pthread.h>
#endif

#include "platform/local_volume.h"

namespace platform {
namespace {

std::mutex tableMutex;
bool overridden = false;
std::vector<Drive> overrideTable;

#ifndef _WIN32
// A script process forked while another thread held the lock would wait for it for ever when it
// looks up the reader's drive: the fork waits until the lock is free, and both sides go on with it
// free.
void lockTable()
{
    tableMutex.lock();
}
void unlockTable()
{
    tableMutex.unlock();
}
[[maybe_unused]] const int tableForkSafe = pthread_atfork(lockTable, unlockTable, unlockTable);
#endif

} // namespace

std::vector<Drive> lettersFor(const std::vector<MountedVolume>& volumes)
{
    return DriveLetters().update(volumes);
}

std::vector<Drive> DriveLetters::update(const std::vector<MountedVolume>& volumes)
{
    std::map<std::pair<uint64_t, std::string>, char> kept;
    for (const MountedVolume& volume : volumes) {
        const auto known = letterOfMount_.find({volume.mountId, volume.mountPoint});
        if (known != letterOfMount_.end())
            kept.insert(*known);
    }
    std::set<char> used;
    for (const auto& entry : kept)
        used.insert(entry.second);
    std::vector<Drive> drives;
    char next = 'D';
    for (const MountedVolume& volume : volumes) {
        const std::pair<uint64_t, std::string> key{volume.mountId, volume.mountPoint};
        auto letter = kept.find(key);
        if (letter == kept.end()) {
            while (next <= 'Z' && used.count(next))
                ++next;
            if (next > 'Z')
                continue;  // no free letter: the volume stays unlettered until one is
            letter = kept.emplace(key, next).first;
            used.insert(next);
        }
        Drive drive;
        drive.letter = letter->second;
        drive.type = DriveType::Removable;
        drive.rootFolder = volume.mountPoint;
        drive.fileSystem = volume.fileSystem;
        drive.mountId = volume.mountId;
        drives.push_back(drive);
    }
    letterOfMount_ = std::move(kept);
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    return drives;
}

bool volumeIdOf(const Drive& drive, VolumeId* id)
{
    VolumeId found;
    if (drive.volume)
        found.virtualVolume = drive.volume.get();
    else if (drive.rootFolder.empty() || !localVolumeIdOf(drive, &found))
        return false;
    if (id)
        *id = found;
    return true;
}

void overrideDrives(std::vector<Drive> drives)
{
    for (Drive& drive : drives)
        drive.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive.letter)));
    std::lock_guard<std::mutex> lock(tableMutex);
    overrideTable = std::move(drives);
    overridden = true;
}

void restoreSystemDrives()
{
    std::lock_guard<std::mutex> lock(tableMutex);
    overrideTable.clear();
    overridden = false;
}

std::vector<Drive> currentDrives()
{
    {
        std::lock_guard<std::mutex> lock(tableMutex);
        if (overridden)
            return overrideTable;
    }
    return systemDrives();
}

bool lookupDrive(char letter, Drive* drive)
{
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const Drive& candidate : currentDrives()) {
        if (candidate.letter == letter) {
            if (drive)
                *drive = candidate;
            return true;
        }
    }
    return false;
}

uint32_t logicalDrives()
{
    uint32_t mask = 0;
    for (const Drive& drive : currentDrives()) {
        if (drive.letter >= 'A' && drive.letter <= 'Z')
            mask |= 1u << (drive.letter - 'A');
    }
    return mask;
}

DriveType driveType(char letter)
{
    Drive drive;
    return lookupDrive(letter, &drive) ? drive.type : DriveType::NoRootDirectory;
}

bool volumeInformation(char letter, char* volumeName, uint32_t volumeNameSize)
{
    Drive drive;
    if (!lookupDrive(letter, &drive) || !volumeName || volumeNameSize == 0)
        return false;
    if (!drive.volume)
        return localVolumeName(drive, volumeName, volumeNameSize);
    const std::string name = "VIRTUAL";
    const size_t n = std::min<size_t>(name.size(), volumeNameSize - 1);
    name.copy(volumeName, n);
    volumeName[n] = '\0';
    return true;
}

} // namespace platform
