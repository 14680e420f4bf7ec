#include "platform/local_file.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

#include "platform/win32_roots.h"

namespace platform {

struct LocalFile {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool unbuffered = false;  // opened with FILE_FLAG_NO_BUFFERING
    uint32_t sectorSize = 0;  // offset and length granule of unbuffered reads
};

namespace {

// Unbuffered reads go through a bounce buffer aligned for any device's memory rule.
constexpr size_t kBounceAlign = 4096;
constexpr uint32_t kSmallestSector = 512;

bool isPowerOfTwo(uint32_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// The sector size of the volume a path lies on, which unbuffered reads must keep to.
uint32_t sectorSizeOf(const std::string& path)
{
    char full[MAX_PATH];
    if (!_fullpath(full, path.c_str(), sizeof full) || !wholeDriveLetter(std::string(full, 2)))
        return kSmallestSector;
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    if (!GetDiskFreeSpaceA(driveRoot(full[0]).c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return kSmallestSector;
    return isPowerOfTwo(bytesPerSector) && bytesPerSector <= 0x10000 ? bytesPerSector : kSmallestSector;
}

bool seekTo(HANDLE handle, uint64_t offset)
{
    LONG high = static_cast<LONG>(offset >> 32);
    const DWORD low = SetFilePointer(handle, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
    return low != INVALID_SET_FILE_POINTER || GetLastError() == NO_ERROR;
}

int64_t readAt(HANDLE handle, uint64_t offset, void* destination, uint32_t count)
{
    DWORD got = 0;
    if (!seekTo(handle, offset) || !ReadFile(handle, destination, count, &got, nullptr))
        return -1;
    return got;
}

// The read is widened only to the sector, so that the device sees the offsets and lengths the
// caller asked for whenever they are already whole sectors.
int64_t unbufferedRead(LocalFile* file, uint64_t position, void* destination, uint32_t count)
{
    const uint64_t align = file->sectorSize;
    const uint64_t start = position & ~(align - 1);
    const size_t lead = static_cast<size_t>(position - start);
    const uint64_t span = (lead + count + align - 1) & ~(align - 1);
    if (span > 0xFFFFFFFFu)
        return -1;
    void* bounce = _aligned_malloc(span ? static_cast<size_t>(span) : kBounceAlign, kBounceAlign);
    if (!bounce)
        return -1;
    const int64_t got = readAt(file->handle, start, bounce, static_cast<uint32_t>(span));
    int64_t delivered = -1;
    if (got >= 0) {
        const size_t available = static_cast<size_t>(got) > lead ? static_cast<size_t>(got) - lead : 0;
        delivered = static_cast<int64_t>(available < count ? available : count);
        std::memcpy(destination, static_cast<uint8_t*>(bounce) + lead, static_cast<size_t>(delivered));
    }
    _aligned_free(bounce);
    return delivered;
}

} // namespace

// A drive's files need no further care here: its root holds no FIFOs or devices by name, and a
// link that leads off the volume is refused by localFileOnVolume.
LocalFile* openLocalFile(const std::string& path, OpenMode mode, bool writeThrough, bool, uint32_t granule)
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    switch (mode) {
    case OpenMode::ReadUnbuffered:
        handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_NO_BUFFERING, nullptr);
        break;
    case OpenMode::ReadExisting:
        handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        break;
    case OpenMode::CreateOrTruncate:
        handle = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL | (writeThrough ? FILE_FLAG_WRITE_THROUGH : 0), nullptr);
        break;
    }
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    LocalFile* file = new LocalFile;
    file->handle = handle;
    file->unbuffered = mode == OpenMode::ReadUnbuffered;
    if (file->unbuffered)
        file->sectorSize = granule ? granule : sectorSizeOf(path);
    return file;
}

uint32_t localFileGranule(LocalFile* file)
{
    return file->unbuffered ? file->sectorSize : 0;
}

std::string pathInDriveRoot(const Drive& drive, const std::string& name)
{
    const std::string& root = drive.rootFolder;
    const bool separated = !root.empty() && (root.back() == '\\' || root.back() == '/');
    return root + (separated ? "" : "\\") + name;
}

bool localFileOnVolume(LocalFile* file, const Drive&, const VolumeId& expected)
{
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileInformationByHandle(file->handle, &info) && info.dwVolumeSerialNumber == expected.device;
}

bool pathOnRemovableDrive(const std::string& path)
{
    char full[MAX_PATH];
    if (!_fullpath(full, path.c_str(), sizeof full))
        return false;
    std::string where = full;
    for (char& c : where)
        c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Drive& drive : currentDrives()) {
        if (drive.type != DriveType::Removable || drive.rootFolder.empty()
            || !_fullpath(full, drive.rootFolder.c_str(), sizeof full))
            continue;
        std::string root = full;
        for (char& c : root)
            c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (root.back() != '\\')
            root += '\\';
        if (where.compare(0, root.size(), root) == 0)
            return true;
    }
    return false;
}

int64_t readLocalFile(LocalFile* file, uint64_t offset, void* destination, uint32_t count)
{
    if (file->unbuffered)
        return unbufferedRead(file, offset, destination, count);
    return readAt(file->handle, offset, destination, count);
}

int64_t writeLocalFile(LocalFile* file, uint64_t offset, const void* source, uint32_t count)
{
    DWORD put = 0;
    if (!seekTo(file->handle, offset) || !WriteFile(file->handle, source, count, &put, nullptr))
        return -1;
    return put;
}

// CREATE_ALWAYS emptied the file at the open: it already ends where the writes ended.
void closeLocalFile(LocalFile* file, uint64_t)
{
    abandonLocalFile(file);
}

void abandonLocalFile(LocalFile* file)
{
    CloseHandle(file->handle);
    delete file;
}

} // namespace platform
