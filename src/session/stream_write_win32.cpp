#include "session/stream_write.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

#include <QCoreApplication>

namespace {

bool writeThenFlush(HANDLE handle, const QByteArray& bytes, DWORD* error)
{
    const char* at = bytes.constData();
    int64_t left = bytes.size();
    while (left > 0) {
        DWORD done = 0;
        if (!WriteFile(handle, at, static_cast<DWORD>(std::min<int64_t>(left, 1 << 30)), &done, nullptr)) {
            *error = GetLastError();
            return false;
        }
        if (done == 0) {
            *error = ERROR_WRITE_FAULT;
            return false;
        }
        at += done;
        left -= done;
    }
    // A redirect to a file: the disk may only refuse the bytes when they are flushed.
    if (GetFileType(handle) == FILE_TYPE_DISK && !FlushFileBuffers(handle)) {
        *error = GetLastError();
        return false;
    }
    return true;
}

} // namespace

bool writeStream(int fd, const QByteArray& bytes, QString* reason)
{
    // The stream's own handle, past the C library's text mode: the bytes go as they are. A pipe
    // whose reader is gone fails the write (ERROR_NO_DATA); there is no signal to hold back.
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD error = ERROR_INVALID_HANDLE;
    const bool written = handle != INVALID_HANDLE_VALUE && writeThenFlush(handle, bytes, &error);
    if (!written)
        *reason = qt_error_string(static_cast<int>(error));
    return written;
}
