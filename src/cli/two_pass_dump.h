// dump --passes 2: the whole cartridge read twice, compared before any file is written.
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cli {

// One progress bar over every pass: pass index of count fills its share of the bar.
struct PassProgress {
    int index = 0;
    int count = 1;
    int64_t done(int value, int max) const { return int64_t{index} * max + value; }
    int64_t total(int max) const { return int64_t{count} * max; }
};

// First differing offsets of two images of the same sizes, within PRG and within CHR; -1 where the
// two agree.
struct PassComparison {
    int64_t prgOffset = -1;
    int64_t chrOffset = -1;
    bool same() const { return prgOffset < 0 && chrOffset < 0; }
};

PassComparison comparePasses(const QByteArray& first, const QByteArray& second, int32_t prgSize, int32_t chrSize);
QString passFolderError();
// "Read 1 of 2."
QString passCaption(int index, int count);
// What the user reads when the reads differ, translated.
QStringList passDifferenceLines(const PassComparison& comparison, int32_t chrSize);

} // namespace cli
