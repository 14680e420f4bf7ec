#include "session/file_name_codec.h"

#include <QTextCodec>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at in[0], or 0.
int sequenceLength(const unsigned char* in, int left)
{
    const unsigned char lead = in[0];
    int length;
    uint32_t point;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((in[i] & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (in[i] & 0x3F);
    }
    // Overlong forms, surrogates and points past Unicode are not UTF-8.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    return length;
}

class FileNameCodec : public QTextCodec {
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 (bytes kept)"); }
    int mibEnum() const override { return -106; }

protected:
    QString convertToUnicode(const char* in, int length, ConverterState*) const override
    {
        return decodeFileNameBytes(QByteArray::fromRawData(in, length));
    }
    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState*) const override
    {
        return encodeFileNameText(QString::fromRawData(in, length));
    }
};

} // namespace

QString decodeFileNameBytes(const QByteArray& bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int size = bytes.size();
    QString text;
    text.reserve(size);
    int runStart = 0;
    for (int at = 0; at < size;) {
        const int length = sequenceLength(in + at, size - at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
        text += QChar(static_cast<char16_t>(kEscapeBase + in[at]));
        runStart = ++at;
    }
    text += QString::fromUtf8(bytes.constData() + runStart, size - runStart);
    return text;
}

QByteArray encodeFileNameText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    int runStart = 0;
    const auto flushRun = [&](int end) {
        if (end > runStart)
            bytes += text.midRef(runStart, end - runStart).toUtf8();
    };
    for (int at = 0; at < text.size(); ++at) {
        const char16_t unit = text.at(at).unicode();
        if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            ++at;
            continue;
        }
        if (!QChar::isSurrogate(unit))
            continue;
        flushRun(at);
        const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
        bytes += escaped ? static_cast<char>(unit - kEscapeBase) : '?';
        runStart = at + 1;
    }
    flushRun(text.size());
    return bytes;
}

void installFileNameCodec()
{
    QTextCodec* locale = QTextCodec::codecForLocale();
    if (!locale || locale->mibEnum() != 106)
        return;
    // Qt keeps every codec made for the rest of the run.
    static FileNameCodec* codec = new FileNameCodec;
    QTextCodec::setCodecForLocale(codec);
}
