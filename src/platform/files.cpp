#include "platform/files.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/volumes.h"

namespace platform {

struct File {
    int fd = -1;
    std::shared_ptr<VirtualVolume> volume;
    std::string name;          // the file's name inside a virtual volume
    OpenMode mode = OpenMode::ReadExisting;
    bool direct = false;       // fd was opened with O_DIRECT
    bool writeThrough = false; // on a removable drive: nothing may wait in the page cache
    uint64_t position = 0;
    uint64_t writtenEnd = 0;   // for CreateOrTruncate: the length the file ends up with
};

namespace {

// O_DIRECT wants buffer, offset and length aligned to the logical block size; a page covers it.
constexpr size_t kDirectAlign = 4096;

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

// The device's FAT file system does not care about case; find the entry as it is spelt on disk.
std::string resolveInFolder(const std::string& folder, const std::string& name)
{
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (strcasecmp(entry->d_name, name.c_str()) == 0) {
                std::string found = folder + "/" + entry->d_name;
                closedir(dir);
                return found;
            }
        }
        closedir(dir);
    }
    return folder + "/" + name;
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

File* openLocal(const std::string& path, OpenMode mode, bool removable)
{
    File* file = new File;
    file->mode = mode;
    switch (mode) {
    case OpenMode::ReadUnbuffered:
        file->fd = ::open(path.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
        file->direct = file->fd >= 0;
        if (file->fd < 0 && errno == EINVAL)  // file systems without direct I/O (tmpfs)
            file->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        break;
    case OpenMode::ReadExisting:
        file->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        break;
    case OpenMode::CreateOrTruncate:
        // No O_TRUNC: an existing file is overwritten in place and cut at close, so a device whose
        // file system only maps its files' existing sectors still sees the write.
        file->fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (removable ? O_DSYNC : 0), 0644);
        break;
    }
    if (file->fd < 0) {
        delete file;
        return nullptr;
    }
    file->writeThrough = removable && mode == OpenMode::CreateOrTruncate;
    struct stat st;
    if (fstat(file->fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(file->fd);
        delete file;
        return nullptr;
    }
    return file;
}

int64_t directRead(File* file, void* destination, uint32_t count)
{
    const uint64_t start = file->position & ~(static_cast<uint64_t>(kDirectAlign) - 1);
    const size_t lead = static_cast<size_t>(file->position - start);
    const size_t span = (lead + count + kDirectAlign - 1) & ~(kDirectAlign - 1);
    void* bounce = nullptr;
    if (posix_memalign(&bounce, kDirectAlign, span) != 0)
        return -1;
    ssize_t got = pread(file->fd, bounce, span, static_cast<off_t>(start));
    if (got < 0 && errno == EINVAL) {
        // The file system refused direct I/O after all: read through the cache instead.
        const int flags = fcntl(file->fd, F_GETFL);
        if (flags >= 0 && fcntl(file->fd, F_SETFL, flags & ~O_DIRECT) == 0) {
            file->direct = false;
            got = pread(file->fd, bounce, span, static_cast<off_t>(start));
        }
    }
    int64_t delivered = -1;
    if (got >= 0) {
        const size_t available = static_cast<size_t>(got) > lead ? static_cast<size_t>(got) - lead : 0;
        delivered = static_cast<int64_t>(available < count ? available : count);
        std::memcpy(destination, static_cast<uint8_t*>(bounce) + lead, static_cast<size_t>(delivered));
    }
    std::free(bounce);
    return delivered;
}

// Whether an ordinary path lies on a removable drive's volume: Windows writes through there too.
bool onRemovableDrive(const std::string& path)
{
    const std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, path.find_last_of('/') + 1);
    char resolved[PATH_MAX];
    if (!realpath(folder.c_str(), resolved))
        return false;
    const std::string where = std::string(resolved) + "/";
    for (const Drive& drive : currentDrives()) {
        if (drive.type != DriveType::Removable || drive.rootFolder.empty()
            || !realpath(drive.rootFolder.c_str(), resolved))
            continue;
        const std::string root = std::string(resolved) + (resolved[1] ? "/" : "");
        if (where.compare(0, root.size(), root) == 0)
            return true;
    }
    return false;
}

} // namespace

File* openFile(const std::string& path, OpenMode mode)
{
    DrivePath drivePath;
    if (!parseDrivePath(path, &drivePath)) {
        if (path.empty())
            return nullptr;
        return openLocal(path, mode, mode == OpenMode::CreateOrTruncate && onRemovableDrive(path));
    }
    Drive drive;
    if (!lookupDrive(drivePath.letter, &drive))
        return nullptr;
    if (drive.volume)
        return openVirtual(drive.volume, drivePath.name, mode);
    return openLocal(resolveInFolder(drive.rootFolder, drivePath.name), mode,
                     drive.type == DriveType::Removable);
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
    int64_t got;
    if (file->volume) {
        got = file->volume->readAt(file->name, file->position, static_cast<uint8_t*>(destination), count);
    } else if (file->direct) {
        got = directRead(file, destination, count);
    } else {
        got = pread(file->fd, destination, count, static_cast<off_t>(file->position));
    }
    if (got > 0)
        file->position += static_cast<uint64_t>(got);
    return got;
}

int64_t writeFile(File* file, const void* source, uint32_t count)
{
    if (!file || (!source && count) || file->mode != OpenMode::CreateOrTruncate)
        return -1;
    int64_t put;
    if (file->volume) {
        put = file->volume->writeAt(file->name, file->position, static_cast<const uint8_t*>(source), count);
    } else {
        // One call moves at most a little under 2 GB on Linux; our counts are far below that.
        put = pwrite(file->fd, source, count, static_cast<off_t>(file->position));
    }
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
    if (file->mode == OpenMode::CreateOrTruncate) {
        if (file->volume)
            file->volume->endWrite(file->name, file->writtenEnd);
        else if (ftruncate(file->fd, static_cast<off_t>(file->writtenEnd)) != 0)
            file->writtenEnd = 0;  // the written bytes are in place; only an old tail can remain
        else if (file->writeThrough)
            fdatasync(file->fd);  // O_DSYNC covers the writes, not the cut
    }
    if (file->fd >= 0)
        ::close(file->fd);
    delete file;
}

} // namespace platform
