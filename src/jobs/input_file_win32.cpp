#include "jobs/input_file.h"

#include <windows.h>

InputFacts inputFacts(const QString& path)
{
    InputFacts facts;
    const std::wstring name = path.toStdWString();
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
        return facts;
    facts.exists = true;
    facts.size = (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    facts.regular = !(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
    if (!facts.regular)
        return facts;
    // The open follows a link, as the job's read will; a name that opens a device or a pipe is no
    // regular file whatever its attributes say.
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return facts;
    facts.readable = true;
    LARGE_INTEGER size;
    facts.regular = GetFileType(file) == FILE_TYPE_DISK;
    if (GetFileSizeEx(file, &size))
        facts.size = size.QuadPart;
    CloseHandle(file);
    return facts;
}
