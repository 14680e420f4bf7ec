#include "session/plain_read_steps.h"

#include <algorithm>

#include <QCoreApplication>

#include "session/text_contexts.h"

QString notRegularReason()
{
    return LearnedDatabaseTexts::tr("it is not a regular file");
}

QString tooLargeReason(int64_t largest)
{
    return LearnedDatabaseTexts::tr("it is larger than %1 MB").arg(largest / (1024 * 1024));
}

PlainRead readToEnd(const ReadSome& readSome, int64_t expected, int64_t largest, QByteArray* text, QString* reason)
{
    text->resize(static_cast<int>(std::min(expected, largest + 1)));
    int64_t have = 0;
    for (;;) {
        if (have == text->size()) {
            if (have > largest) {
                *reason = tooLargeReason(largest);
                text->clear();
                return PlainRead::Refused;
            }
            text->resize(static_cast<int>(std::min<int64_t>(have + 65536, largest + 1)));
        }
        const int64_t got = readSome(text->data() + have, text->size() - have, reason);
        if (got < 0) {
            text->clear();
            return PlainRead::Refused;
        }
        if (got == 0)
            break;
        have += got;
    }
    text->resize(static_cast<int>(have));
    return PlainRead::Read;
}
