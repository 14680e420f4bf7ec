// A temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Creates a sub-folder (and its parents) and returns its path.
    std::string makeDir(const std::string& relative) const;

private:
    std::string path_;
};

std::vector<uint8_t> readAll(const std::string& path);
bool writeAll(const std::string& path, const std::vector<uint8_t>& bytes);
// Bytes that differ from position to position, so that a shifted copy never matches.
std::vector<uint8_t> patternBytes(size_t size, uint32_t seed);
// An iNES image of prg and chr (whole 16 KB and 8 KB banks) with header byte 6 as given.
std::vector<uint8_t> inesImage(const std::vector<uint8_t>& prg, const std::vector<uint8_t>& chr, uint8_t flags6);
// Number of file descriptors this process has open: a leak check for open/close pairs.
int openDescriptorCount();

} // namespace testsupport
