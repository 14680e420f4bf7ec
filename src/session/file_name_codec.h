// File names kept byte for byte. Qt turns local file names into text with the locale's codec,
// and its UTF-8 codec replaces bytes that are not UTF-8, so a name such as "x\xff.nes" would be
// saved as another file. The codec installed here reads such a byte as a lone surrogate
// (U+DC80..U+DCFF) and writes it back as the same byte; valid UTF-8 reads as before.
#pragma once

#include <QByteArray>
#include <QString>

// Installs the codec as the locale's when the locale's is UTF-8; call once, at start-up.
void installFileNameCodec();

// The two directions, for tests.
QString decodeFileNameBytes(const QByteArray& bytes);
QByteArray encodeFileNameText(const QString& text);
