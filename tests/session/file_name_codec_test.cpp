// File names whose bytes are not UTF-8 survive the trip through Qt's text and back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextCodec>

#include "session/file_name_codec.h"

namespace {

TEST(FileNameCodec, EveryByteSequenceComesBackAsItWas)
{
    const QByteArray names[] = {
        "plain.nes",
        "\xe3\x83\x9e\xe3\x83\xaa\xe3\x82\xaa.nes",  // valid UTF-8 (Japanese)
        "x\xff.nes",
        "\xc3(",                 // a lead byte without its follower
        "\xc0\xaf",              // an overlong form
        "\xed\xa0\x80",          // a surrogate written as UTF-8
        "\xf4\x90\x80\x80",      // past U+10FFFF
        "end\xe3\x83",           // cut short at the end
        "\xf0\x9f\x8e\xae.nes",  // four bytes (a game controller)
    };
    for (const QByteArray& name : names) {
        const QString text = decodeFileNameBytes(name);
        EXPECT_EQ(encodeFileNameText(text), name) << name.toHex().constData();
    }
    EXPECT_EQ(decodeFileNameBytes("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    // A lone surrogate that no byte stands for has no bytes of its own.
    EXPECT_EQ(encodeFileNameText(QString(QChar(0xD800))), QByteArray("?"));
}

TEST(FileNameCodec, QtsFileNamesUseItOnceInstalled)
{
    if (QTextCodec::codecForLocale()->mibEnum() != 106)
        GTEST_SKIP() << "the locale's codec is not UTF-8";
    installFileNameCodec();
    const QByteArray raw("x\xff.nes");
    EXPECT_EQ(QFile::encodeName(QFile::decodeName(raw)), raw);
}

} // namespace
