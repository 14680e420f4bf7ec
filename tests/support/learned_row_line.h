// A line of the learned file for the command-line tests: a known good dump (the title table's
// first) under a key that no built-in row has, numbered so that each n is a row of its own.
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "cartdb/game_database.h"

namespace testsupport {

inline QString hex8(uint32_t value)
{
    return QString::number(value, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

inline QByteArray learnedRowLine(uint32_t n)
{
    const TitleEntry& t = titleTable[0];
    return QStringLiteral("Row %1\t0\t0\t%2\t%3\t%4\t%5\t%6\t0\ttest\n")
        .arg(n)
        .arg(hex8(t.prgCrc32))
        .arg(t.prgKb * 1024)
        .arg(hex8(t.chrCrc32))
        .arg(t.chrKb * 1024)
        .arg(hex8(0x5EED0000u + n))
        .toUtf8();
}

} // namespace testsupport
