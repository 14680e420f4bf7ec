#include "session/plain_file_read.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

#include <QCoreApplication>

#include "session/plain_read_steps.h"

namespace {

QString systemReason(DWORD error)
{
    return qt_error_string(static_cast<int>(error));
}

bool missing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The handle's bytes as they come: a pipe whose writer is gone has ended, not failed.
ReadSome fromHandle(HANDLE handle)
{
    return [handle](char* at, int64_t room, QString* reason) -> int64_t {
        DWORD got = 0;
        if (ReadFile(handle, at, static_cast<DWORD>(std::min<int64_t>(room, 1 << 30)), &got, nullptr))
            return got;
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
            return 0;
        *reason = systemReason(error);
        return -1;
    };
}

} // namespace

PlainRead readPlainFile(const QString& path, int64_t largest, QByteArray* text, QString* reason)
{
    text->clear();
    const std::wstring name = path.toStdWString();
    // Judged before the open, so that no device is opened at all; a link is followed, as the
    // write that replaces the file follows it.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        if (missing(error))
            return PlainRead::Missing;
        *reason = systemReason(error);
        return PlainRead::Refused;
    }
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
        *reason = notRegularReason();
        return PlainRead::Refused;
    }
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (missing(error))
            return PlainRead::Missing;
        *reason = systemReason(error);
        return PlainRead::Refused;
    }
    PlainRead result = PlainRead::Read;
    LARGE_INTEGER size;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        *reason = notRegularReason();
        result = PlainRead::Refused;
    } else if (!GetFileSizeEx(file, &size)) {
        *reason = systemReason(GetLastError());
        result = PlainRead::Refused;
    } else if (size.QuadPart > largest) {
        *reason = tooLargeReason(largest);
        result = PlainRead::Refused;
    } else {
        // The size may change while we read: read to the end, but never past the limit.
        result = readToEnd(fromHandle(file), size.QuadPart, largest, text, reason);
    }
    CloseHandle(file);
    return result;
}

PlainRead readPlainStream(int fd, int64_t largest, QByteArray* text, QString* reason)
{
    text->clear();
    // The stream's own handle, past the C library's text mode: the bytes come as they are.
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        *reason = systemReason(ERROR_INVALID_HANDLE);
        return PlainRead::Refused;
    }
    return readToEnd(fromHandle(handle), 0, largest, text, reason);
}
