// What reading a plain file does the same way on every system: the reasons it gives and the
// bounded read to the end.
#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QString>

#include "session/plain_file_read.h"

QString notRegularReason();
QString tooLargeReason(int64_t largest);

// Reads up to room bytes into at: the number read, 0 at the end, -1 with *reason on failure.
using ReadSome = std::function<int64_t(char* at, int64_t room, QString* reason)>;

// Reads to the end into text, starting with room for expected bytes, refusing at more than
// largest; text is empty unless Read.
PlainRead readToEnd(const ReadSome& readSome, int64_t expected, int64_t largest, QByteArray* text, QString* reason);
