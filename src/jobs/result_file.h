// Writing a job's result file without ever leaving a half-written one in its place.
#pragma once

#include <cstdint>

#include <QString>

// Writes the bytes to a temporary file beside fileName and renames it into place once it is
// complete; an earlier file of that name survives any failure. true when all bytes are in place.
bool saveResultFile(const QString& fileName, const uint8_t* data, int32_t length);
