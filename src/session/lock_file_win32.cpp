#include "session/lock_file.h"

#include <windows.h>

#include <QCoreApplication>

namespace {

HANDLE handleOf(intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

LockFileOpen openLockFile(const QString& path, intptr_t* handle, QString* reason)
{
    // The link itself is opened, not where it leads, and then refused with anything else that is
    // no plain file on a disk.
    const HANDLE file = CreateFileW(path.toStdWString().c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *reason = qt_error_string(static_cast<int>(GetLastError()));
        return LockFileOpen::Failed;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        CloseHandle(file);
        return LockFileOpen::NotRegular;
    }
    *handle = reinterpret_cast<intptr_t>(file);
    return LockFileOpen::Opened;
}

LockFileTry tryLockFile(intptr_t handle, QString* reason)
{
    OVERLAPPED at = {};
    if (LockFileEx(handleOf(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return LockFileTry::Taken;
    const DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        return LockFileTry::Busy;
    *reason = qt_error_string(static_cast<int>(error));
    return LockFileTry::Failed;
}

void closeLockFile(intptr_t handle)
{
    // The system releases a lock whose handle is closed.
    CloseHandle(handleOf(handle));
}
