#include "platform/volume_lock.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace platform {
namespace {

// Callers hold an int; the handles behind them live here.
std::mutex handlesMutex;
std::map<int, HANDLE> handles;
int nextHandle = 1;

// The folder for application data of all users, where every program finds the same lock file.
std::string lockFolder()
{
    char folder[MAX_PATH];
    if (SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK)
        return folder;
    const DWORD length = GetTempPathA(sizeof folder, folder);
    return length > 0 && length < sizeof folder ? std::string(folder, length) : std::string();
}

} // namespace

VolumeLockResult lockVolume(const Drive& drive, int* handle)
{
    *handle = -1;
    if (drive.volume)
        return VolumeLockResult::Held;  // nothing outside this process can reach it
    VolumeId volume;
    if (drive.rootFolder.empty() || !volumeIdOf(drive, &volume))
        return VolumeLockResult::Unavailable;
    std::string folder = lockFolder();
    if (folder.empty())
        return VolumeLockResult::Unavailable;
    if (folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    char name[96];
    std::snprintf(name, sizeof name, "cartovex-reader-%llx-%llx-%llx.lock",
                  static_cast<unsigned long long>(volume.device), static_cast<unsigned long long>(volume.mountId),
                  static_cast<unsigned long long>(volume.rootInode));
    // No sharing: a second open fails while the holder's handle lives, and the handle goes with
    // the holder's process however that ends. Read access is enough, so a lock file another user
    // made serves this one too.
    const HANDLE file = CreateFileA((folder + name).c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? VolumeLockResult::Busy : VolumeLockResult::Unavailable;
    std::lock_guard<std::mutex> lock(handlesMutex);
    *handle = nextHandle++;
    handles[*handle] = file;
    return VolumeLockResult::Held;
}

void unlockVolume(int handle)
{
    std::lock_guard<std::mutex> lock(handlesMutex);
    const auto found = handles.find(handle);
    if (found == handles.end())
        return;
    CloseHandle(found->second);
    handles.erase(found);
}

void closeInheritedVolumeLock(int)
{
    // Windows makes no child by fork: nothing is inherited.
}

} // namespace platform
