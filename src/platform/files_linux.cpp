#include "platform/local_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/direct_io.h"

namespace platform {

struct LocalFile {
    int fd = -1;
    OpenMode mode = OpenMode::ReadExisting;
    bool direct = false;       // fd was opened with O_DIRECT
    uint32_t directAlign = 0;  // offset and length granule of direct reads
    bool writeThrough = false; // nothing may wait in the page cache
    uint64_t device = 0;       // st_dev at the open
};

namespace {

// Direct reads go through a bounce buffer aligned for any device's memory rule.
constexpr size_t kBounceAlign = 4096;

// Where direct I/O is refused, the page cache could hand back what the device showed before a
// bank switch: drop the file's cached pages so that the read reaches the device.
ssize_t cachelessRead(int fd, void* destination, size_t count, off_t offset)
{
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return pread(fd, destination, count, offset);
}

// The read is widened only to the volume's own granule, so that the device sees the offsets and
// lengths the caller asked for whenever they are already aligned to it.
int64_t directRead(LocalFile* file, uint64_t position, void* destination, uint32_t count)
{
    const uint64_t align = file->directAlign;
    const uint64_t start = position & ~(align - 1);
    const size_t lead = static_cast<size_t>(position - start);
    const size_t span = static_cast<size_t>((lead + count + align - 1) & ~(align - 1));
    void* bounce = nullptr;
    if (posix_memalign(&bounce, kBounceAlign, span ? span : kBounceAlign) != 0)
        return -1;
    ssize_t got = pread(file->fd, bounce, span, static_cast<off_t>(start));
    if (got < 0 && errno == EINVAL) {
        // The file system refused direct I/O after all: read past the cache another way.
        const int flags = fcntl(file->fd, F_GETFL);
        if (flags >= 0 && fcntl(file->fd, F_SETFL, flags & ~O_DIRECT) == 0) {
            file->direct = false;
            got = cachelessRead(file->fd, bounce, span, static_cast<off_t>(start));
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

} // namespace

LocalFile* openLocalFile(const std::string& path, OpenMode mode, bool writeThrough, bool driveFile, uint32_t granule)
{
    LocalFile* file = new LocalFile;
    file->mode = mode;
    // Whoever can write into a drive's folder could leave a FIFO, device or link under the name
    // the reader's files go by: open the entry itself without waiting, and judge it before use.
    const int guard = O_CLOEXEC | (driveFile ? O_NOFOLLOW | O_NONBLOCK : 0);
    switch (mode) {
    case OpenMode::ReadUnbuffered:
        file->fd = ::open(path.c_str(), O_RDONLY | O_DIRECT | guard);
        file->direct = file->fd >= 0;
        if (file->fd < 0 && errno == EINVAL)  // file systems without direct I/O; see cachelessRead
            file->fd = ::open(path.c_str(), O_RDONLY | guard);
        break;
    case OpenMode::ReadExisting:
        file->fd = ::open(path.c_str(), O_RDONLY | guard);
        break;
    case OpenMode::CreateOrTruncate:
        // No O_TRUNC: an existing file is overwritten in place and cut at close, so a device whose
        // file system only maps its files' existing sectors still sees the write.
        file->fd = ::open(path.c_str(), O_WRONLY | O_CREAT | guard | (writeThrough ? O_DSYNC : 0), 0644);
        break;
    }
    if (file->fd < 0) {
        delete file;
        return nullptr;
    }
    file->writeThrough = writeThrough;
    struct stat st;
    const bool fits = fstat(file->fd, &st) == 0 && (driveFile ? S_ISREG(st.st_mode) : !S_ISDIR(st.st_mode));
    const int flags = fits && driveFile ? fcntl(file->fd, F_GETFL) : 0;
    if (!fits || flags < 0 || (driveFile && fcntl(file->fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) {
        abandonLocalFile(file);  // nothing written, nothing cut
        return nullptr;
    }
    file->device = static_cast<uint64_t>(st.st_dev);
    if (file->direct)
        file->directAlign = granule ? granule : directIoAlignment(file->fd);
    return file;
}

uint32_t localFileGranule(LocalFile* file)
{
    return file->direct ? file->directAlign : 0;
}

// The device's FAT file system does not care about case; find the entry as it is spelt on disk.
std::string pathInDriveRoot(const Drive& drive, const std::string& name)
{
    const std::string& folder = drive.rootFolder;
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

bool localFileOnVolume(LocalFile* file, const Drive&, const VolumeId& expected)
{
    return file->device == expected.device;  // as the open's own look at the file found it
}

bool pathOnRemovableDrive(const std::string& path)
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

int64_t readLocalFile(LocalFile* file, uint64_t offset, void* destination, uint32_t count)
{
    if (file->direct)
        return directRead(file, offset, destination, count);
    if (file->mode == OpenMode::ReadUnbuffered)
        return cachelessRead(file->fd, destination, count, static_cast<off_t>(offset));
    return pread(file->fd, destination, count, static_cast<off_t>(offset));
}

int64_t writeLocalFile(LocalFile* file, uint64_t offset, const void* source, uint32_t count)
{
    // One call moves at most a little under 2 GB on Linux; our counts are far below that.
    return pwrite(file->fd, source, count, static_cast<off_t>(offset));
}

void closeLocalFile(LocalFile* file, uint64_t writtenEnd)
{
    if (file->mode == OpenMode::CreateOrTruncate) {
        if (ftruncate(file->fd, static_cast<off_t>(writtenEnd)) != 0) {
            // the written bytes are in place; only an old tail can remain
        } else if (file->writeThrough) {
            fdatasync(file->fd);  // O_DSYNC covers the writes, not the cut
        }
    }
    abandonLocalFile(file);
}

void abandonLocalFile(LocalFile* file)
{
    ::close(file->fd);
    delete file;
}

} // namespace platform
