#include "jobs/result_replace.h"

#include <windows.h>

#include <algorithm>

#include <QCoreApplication>

#include "jobs/result_target.h"

namespace {

bool writeAll(HANDLE file, const uint8_t* data, size_t length)
{
    while (length > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(length, 1u << 30));
        DWORD done = 0;
        if (!WriteFile(file, data, chunk, &done, nullptr))
            return false;
        if (done == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        data += done;
        length -= done;
    }
    return true;
}

// The marks a user may have set on the earlier file, which the replacement keeps; read-only never
// gets here.
constexpr DWORD kKeptAttributes
    = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool takeAttributes(HANDLE file, DWORD earlier)
{
    const DWORD kept = earlier & kKeptAttributes;
    if (kept == 0)
        return true;
    FILE_BASIC_INFO info = {};
    info.FileAttributes = kept;
    return SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info);
}

} // namespace

Replacement replaceTarget(const ResultTarget& target, const uint8_t* data, size_t length, QString* error)
{
    QString temporary;
    const HANDLE file = static_cast<HANDLE>(target.createBeside(0, &temporary));
    if (file == INVALID_HANDLE_VALUE) {
        *error = qt_error_string(static_cast<int>(GetLastError()));
        return Replacement::Failed;
    }
    bool written = writeAll(file, data, length) && (!target.exists() || takeAttributes(file, target.attributes()))
                   && FlushFileBuffers(file);
    DWORD failure = GetLastError();
    if (!CloseHandle(file) && written) {
        written = false;
        failure = GetLastError();
    }
    const QString folder = target.folderPath().endsWith(QLatin1Char('\\')) ? target.folderPath()
                                                                           : target.folderPath() + QLatin1Char('\\');
    const std::wstring from = (folder + temporary).toStdWString();
    const std::wstring to = (folder + target.name()).toStdWString();
    // Write-through: the call returns only once the rename is on disk, which stands in for the
    // folder's sync on Linux. Unlike ReplaceFileW, a failed rename never leaves the earlier file
    // under another name.
    if (written && !MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        failure = GetLastError();
    }
    if (!written) {
        DeleteFileW(from.c_str());
        *error = qt_error_string(static_cast<int>(failure));
        return Replacement::Failed;
    }
    return Replacement::Done;
}
