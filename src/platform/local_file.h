// The system's side of files on this machine's own file systems; files.cpp keeps everything the
// backends share (drive paths, volumes served in process, positions).
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/volumes.h"

namespace platform {

struct LocalFile;

// nullptr when the file cannot be opened or is a folder. writeThrough: every write reaches the
// device before it returns. driveFile: a file in a drive's root, opened by its name there, which
// must be the plain file itself: a link, FIFO or device in its place is refused without waiting.
// granule: that of unbuffered reads on the file's volume when an earlier open learnt it, else 0.
LocalFile* openLocalFile(const std::string& path, OpenMode mode, bool writeThrough, bool driveFile,
                         uint32_t granule);
// The offset and length granule of the file's unbuffered reads; 0 when it reads otherwise.
uint32_t localFileGranule(LocalFile* file);
// Where the file of that name in the root of a folder drive is.
std::string pathInDriveRoot(const Drive& drive, const std::string& name);
// Whether the open file still lies on the expected volume: it could have gone between the look
// at the table of drives and the open.
bool localFileOnVolume(LocalFile* file, const Drive& drive, const VolumeId& expected);
// Whether an ordinary path lies on a removable drive's volume.
bool pathOnRemovableDrive(const std::string& path);
// One synchronous transfer at offset; the bytes transferred, or -1.
int64_t readLocalFile(LocalFile* file, uint64_t offset, void* destination, uint32_t count);
int64_t writeLocalFile(LocalFile* file, uint64_t offset, const void* source, uint32_t count);
// A CreateOrTruncate file ends at writtenEnd.
void closeLocalFile(LocalFile* file, uint64_t writtenEnd);
// Closes without cutting or flushing anything: for a file that must not be touched.
void abandonLocalFile(LocalFile* file);

} // namespace platform
