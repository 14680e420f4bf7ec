#include "device/file_io.h"

#include "platform/files.h"

int readFileAt(const char* path, uint8_t* buffer, int count, int offset)
{
    if (!buffer || !path || count < 0)
        return 0;
    platform::File* file = platform::openFile(path, platform::OpenMode::ReadExisting);
    if (!file)
        return 0;
    platform::seekFile(file, static_cast<uint32_t>(offset));
    const int64_t got = platform::readFile(file, buffer, static_cast<uint32_t>(count));
    platform::closeFile(file);
    return got > 0 ? static_cast<int>(got) : 0;
}

int writeFile(const char* path, const uint8_t* buffer, int count)
{
    if (!path || count < 0)
        return 0;
    platform::File* file = platform::openFile(path, platform::OpenMode::CreateOrTruncate);
    if (!file)
        return 0;
    const int64_t put = count > 0 ? platform::writeFile(file, buffer, static_cast<uint32_t>(count)) : 0;
    platform::closeFile(file);
    return put > 0 ? static_cast<int>(put) : 0;
}
