#include "jobs/printable_path.h"

namespace {

QString hexEscape(const char* prefix, uint value, int digits)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

// Characters that move the cursor, end a line, or reorder what follows them on screen.
bool disguises(uint c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e)
           || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0x061c;
}

} // namespace

QString printablePath(const QString& path)
{
    QString shown;
    shown.reserve(path.size());
    for (int i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate();
        if (pair) {
            shown += c;
            shown += path.at(++i);
        } else if (c.unicode() >= 0xdc80 && c.unicode() <= 0xdcff) {
            shown += hexEscape("\\x", c.unicode() - 0xdc00, 2);
        } else if (c.isSurrogate()) {
            shown += hexEscape("\\u", c.unicode(), 4);
        } else if (c == QLatin1Char('\n')) {
            shown += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            shown += QLatin1String("\\r");
        } else if (c == QLatin1Char('\t')) {
            shown += QLatin1String("\\t");
        } else if (disguises(c.unicode())) {
            shown += c.unicode() <= 0xff ? hexEscape("\\x", c.unicode(), 2) : hexEscape("\\u", c.unicode(), 4);
        } else {
            shown += c;
        }
    }
    return shown;
}
