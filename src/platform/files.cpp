#include "platform/files.h"

#include <cctype>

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
        return wrapLocal(openLocalFile(path, mode, writeThrough, false), mode);
    }
    Drive drive;
    const bool present = lookupDrive(drivePath.letter, &drive);
    // The volume is looked at only when the caller keeps to one.
    VolumeId now;
    if (expected && (!present || !volumeIdOf(drive, &now) || now != *expected)) {
        if (volumeChanged)
            *volumeChanged = true;
        return nullptr;
    }
    if (!present)
        return nullptr;
    if (drive.volume)
        return openVirtual(drive.volume, drivePath.name, mode);
    const bool writeThrough = drive.type == DriveType::Removable && mode == OpenMode::CreateOrTruncate;
    LocalFile* local = openLocalFile(pathInDriveRoot(drive, drivePath.name), mode, writeThrough, true);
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
