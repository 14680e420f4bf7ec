#include "platform/files.h"

#include <cctype>
#include <map>
#include <mutex>
#ifndef _WIN32
#include <pthread.h>
#endif

#include "platform/local_file.h"
#include "platform/volumes.h"

namespace platform {

struct File {
    LocalFile* local = nullptr;
    std::shared_ptr<VirtualVolume> volume;
    std::string name;          // the file's name inside a virtual volume
    OpenMode mode = OpenMode::ReadExisting;
    uint64_t position = 0;
    uint64_t writtenEnd = 0;   // for CreateOrTruncate: the length the file ends up with
};

namespace {

struct DrivePath {
    char letter = 0;
    std::string name;
};

// "X:\NAME" (or "X:/NAME") names a file in the root of drive X.
bool parseDrivePath(const std::string& path, DrivePath* out)
{
    if (path.size() < 4 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':'
        || (path[2] != '\\' && path[2] != '/'))
        return false;
    out->letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    out->name = path.substr(3);
    return out->name.find_first_of("\\/") == std::string::npos;
}

File* openVirtual(const std::shared_ptr<VirtualVolume>& volume, const std::string& name, OpenMode mode)
{
    if (mode == OpenMode::CreateOrTruncate) {
        if (!volume->beginWrite(name))
            return nullptr;
    } else if (!volume->hasFile(name)) {
        return nullptr;
    }
    File* file = new File;
    file->volume = volume;
    file->name = name;
    file->mode = mode;
    return file;
}

// What the opens on one volume have learnt: the drive's root, the names its files are spelt by
// there and the granule of its unbuffered reads. Kept for the last volume opened on, so that the
// reader's root folder is read once per volume rather than at every access.
struct LearntVolume {
    VolumeId id;
    std::string root;
    std::map<std::string, std::string> paths;  // by the name as asked for
    uint32_t granule = 0;
};

std::mutex learntMutex;
LearntVolume learnt;

#ifndef _WIN32
// A process forked while another thread held the lock would wait for it for ever at its first
// open: the fork waits until the lock is free, and both sides go on with it free.
void lockLearnt()
{
    learntMutex.lock();
}
void unlockLearnt()
{
    learntMutex.unlock();
}
[[maybe_unused]] const int learntForkSafe = pthread_atfork(lockLearnt, unlockLearnt, unlockLearnt);
#endif

// Whether the drive is the learnt mount of that volume: a mounted volume is told by its mount,
// which the table of drives gives without a look at the volume. A folder standing in for a drive
// is told by its root's inode, which only a look at the folder gives.
bool knownMount(const Drive& drive, const VolumeId& expected)
{
    std::lock_guard<std::mutex> lock(learntMutex);
    return drive.mountId != 0 && drive.mountId == expected.mountId && learnt.id == expected
           && learnt.root == drive.rootFolder;
}

// The path of the named file in the drive's root, as learnt (*learntBefore) or looked up now.
std::string learntPath(const Drive& drive, const VolumeId& expected, const std::string& name, uint32_t* granule,
                       bool* learntBefore)
{
    {
        std::lock_guard<std::mutex> lock(learntMutex);
        const bool same = learnt.id == expected && learnt.root == drive.rootFolder;
        *granule = same ? learnt.granule : 0;
        const auto found = same ? learnt.paths.find(name) : learnt.paths.end();
        *learntBefore = found != learnt.paths.end();
        if (*learntBefore)
            return found->second;
    }
    const std::string path = pathInDriveRoot(drive, name);
    std::lock_guard<std::mutex> lock(learntMutex);
    if (learnt.id != expected || learnt.root != drive.rootFolder) {
        learnt = LearntVolume{};
        learnt.id = expected;
        learnt.root = drive.rootFolder;
    }
    learnt.paths[name] = path;
    return path;
}

// Keeps what an open on the expected volume showed; a failed one forgets the name's path.
void learn(const VolumeId& expected, const std::string& name, LocalFile* file)
{
    std::lock_guard<std::mutex> lock(learntMutex);
    if (learnt.id != expected)
        return;
    if (!file)
        learnt.paths.erase(name);
    else if (const uint32_t granule = localFileGranule(file))
        learnt.granule = granule;
}

File* wrapLocal(LocalFile* local, OpenMode mode)
{
    if (!local)
        return nullptr;
    File* file = new File;
    file->local = local;
    file->mode = mode;
    return file;
}

} // namespace

File* openFile(const std::string& path, OpenMode mode, const VolumeId* expected, bool* volumeChanged)
{
    DrivePath drivePath;
    if (!parseDrivePath(path, &drivePath)) {
        if (path.empty())
            return nullptr;
        // Windows writes through on a removable drive's volume whatever the path calls it.
        const bool writeThrough = mode == OpenMode::CreateOrTruncate && pathOnRemovableDrive(path);
        return wrapLocal(openLocalFile(path, mode, writeThrough, false, 0), mode);
    }
    Drive drive;
    const bool present = lookupDrive(drivePath.letter, &drive);
    // The volume is looked at only when the caller keeps to one, and not again for a mount already
    // learnt: the file, once open, must lie on it all the same.
    VolumeId now;
    if (expected && (!present || (!knownMount(drive, *expected) && (!volumeIdOf(drive, &now) || now != *expected)))) {
        if (volumeChanged)
            *volumeChanged = true;
        return nullptr;
    }
    if (!present)
        return nullptr;
    if (drive.volume)
        return openVirtual(drive.volume, drivePath.name, mode);
    const bool writeThrough = drive.type == DriveType::Removable && mode == OpenMode::CreateOrTruncate;
    LocalFile* local = nullptr;
    if (expected) {
        // The name as spelt in the root is looked up again only when the learnt one is not there.
        bool learntBefore = true;
        for (int attempt = 0; attempt < 2 && !local && learntBefore; ++attempt) {
            uint32_t granule = 0;
            const std::string path = learntPath(drive, *expected, drivePath.name, &granule, &learntBefore);
            local = openLocalFile(path, mode, writeThrough, true, granule);
            learn(*expected, drivePath.name, local);
        }
    } else {
        local = openLocalFile(pathInDriveRoot(drive, drivePath.name), mode, writeThrough, true, 0);
    }
    if (local && expected && !localFileOnVolume(local, drive, *expected)) {
        abandonLocalFile(local);  // nothing written, nothing cut
        if (volumeChanged)
            *volumeChanged = true;
        return nullptr;
    }
    return wrapLocal(local, mode);
}

bool seekFile(File* file, uint32_t offset)
{
    if (!file)
        return false;
    file->position = offset;
    return true;
}

int64_t readFile(File* file, void* destination, uint32_t count)
{
    if (!file || !destination || file->mode == OpenMode::CreateOrTruncate)
        return -1;
    const int64_t got = file->volume
                            ? file->volume->readAt(file->name, file->position, static_cast<uint8_t*>(destination), count)
                            : readLocalFile(file->local, file->position, destination, count);
    if (got > 0)
        file->position += static_cast<uint64_t>(got);
    return got;
}

int64_t writeFile(File* file, const void* source, uint32_t count)
{
    if (!file || (!source && count) || file->mode != OpenMode::CreateOrTruncate)
        return -1;
    const int64_t put = file->volume
                            ? file->volume->writeAt(file->name, file->position, static_cast<const uint8_t*>(source), count)
                            : writeLocalFile(file->local, file->position, source, count);
    if (put > 0) {
        file->position += static_cast<uint64_t>(put);
        if (file->position > file->writtenEnd)
            file->writtenEnd = file->position;
    }
    return put;
}

void closeFile(File* file)
{
    if (!file)
        return;
    if (file->volume && file->mode == OpenMode::CreateOrTruncate)
        file->volume->endWrite(file->name, file->writtenEnd);
    if (file->local)
        closeLocalFile(file->local, file->writtenEnd);
    delete file;
}

} // namespace platform
