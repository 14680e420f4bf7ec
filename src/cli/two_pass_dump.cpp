#include "cli/two_pass_dump.h"

#include <QCoreApplication>

#include "formats/ines_header.h"

namespace cli {
namespace {

// The lines of a dump in passes.
struct TwoPassDumpTexts {
    Q_DECLARE_TR_FUNCTIONS(TwoPassDump)
};

// An image shorter than its part counts as differing where it ends.
int64_t firstDifference(const QByteArray& a, const QByteArray& b, int64_t start, int64_t size)
{
    for (int64_t i = 0; i < size; ++i) {
        const int64_t at = start + i;
        if (at >= a.size() || at >= b.size() || a[static_cast<int>(at)] != b[static_cast<int>(at)])
            return i;
    }
    return -1;
}

} // namespace

PassComparison comparePasses(const QByteArray& first, const QByteArray& second, int32_t prgSize, int32_t chrSize)
{
    PassComparison c;
    c.prgOffset = firstDifference(first, second, kInesHeaderSize, prgSize);
    c.chrOffset = firstDifference(first, second, int64_t{kInesHeaderSize} + prgSize, chrSize);
    return c;
}

QString passFolderError()
{
    return TwoPassDumpTexts::tr("Cannot make a temporary folder for the reads.");
}

QString passCaption(int index, int count)
{
    return TwoPassDumpTexts::tr("Read %1 of %2.").arg(index + 1).arg(count);
}

QStringList passDifferenceLines(const PassComparison& comparison, int32_t chrSize)
{
    QStringList lines{TwoPassDumpTexts::tr("The two reads differ; no file written.")};
    auto part = [](const char* name, int64_t offset) {
        return offset < 0
            ? TwoPassDumpTexts::tr("%1: the two reads agree.").arg(QLatin1String(name))
            : TwoPassDumpTexts::tr("%1: first difference at offset 0x%2.")
                  .arg(QLatin1String(name))
                  .arg(offset, 0, 16);
    };
    lines << part("PRG", comparison.prgOffset);
    if (chrSize > 0)
        lines << part("CHR", comparison.chrOffset);
    lines << TwoPassDumpTexts::tr("A contact may be flaky, or the mapper script may not drive this board right.");
    return lines;
}

} // namespace cli
