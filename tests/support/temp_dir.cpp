#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#endif

namespace testsupport {

#ifdef _WIN32
TempDir::TempDir()
{
    // No mkdtemp: try fresh names until one is ours.
    static unsigned counter = 0;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const std::filesystem::path dir = base / ("cartovex-test-" + std::to_string(GetCurrentProcessId()) + "-"
                                                  + std::to_string(counter++) + "-" + std::to_string(GetTickCount()));
        if (std::filesystem::create_directory(dir, error))
            path_ = dir.string();
    }
}
#else
TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/cartovex-test-XXXXXX";
    if (char* made = mkdtemp(pattern.data()))
        path_ = made;
}
#endif

TempDir::~TempDir()
{
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::makeDir(const std::string& relative) const
{
    const std::string dir = path_ + "/" + relative;
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<uint8_t> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeAll(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<uint8_t> inesImage(const std::vector<uint8_t>& prg, const std::vector<uint8_t>& chr, uint8_t flags6)
{
    std::vector<uint8_t> image = {'N', 'E', 'S', 0x1A, static_cast<uint8_t>(prg.size() / 16384),
                                  static_cast<uint8_t>(chr.size() / 8192), flags6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    image.insert(image.end(), prg.begin(), prg.end());
    image.insert(image.end(), chr.begin(), chr.end());
    return image;
}

std::vector<uint8_t> patternBytes(size_t size, uint32_t seed)
{
    std::vector<uint8_t> bytes(size);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = static_cast<uint8_t>(x);
    }
    return bytes;
}

int openDescriptorCount()
{
#ifdef _WIN32
    DWORD handles = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &handles) ? static_cast<int>(handles) : 0;
#else
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir))
            ++count;
        closedir(dir);
    }
    return count;
#endif
}

} // namespace testsupport
