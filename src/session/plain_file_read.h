// Reading a whole small text file that the user may have replaced by anything: only a regular file
// is read, and only up to a size, so that a FIFO, a device or a runaway file can neither hang nor
// swamp the program. A stream handed over as it is (standard input) is read with the same limit.
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

enum class PlainRead { Read, Missing, Refused };

// Read: text holds the file. Missing: there is no such file. Refused: *reason says why (the
// system's reason, or that it is no regular file or is larger than largest bytes).
PlainRead readPlainFile(const QString& path, int64_t largest, QByteArray* text, QString* reason);
// An open stream read to its end: Read, or Refused with *reason (the system's reason, or that it
// holds more than largest bytes). A terminal is read until the user ends the input.
PlainRead readPlainStream(int fd, int64_t largest, QByteArray* text, QString* reason);
