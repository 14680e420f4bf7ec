// Standard input and output as the db commands use them on Windows: the handle's bytes as they are,
// past the C library's text mode, a reader that went away reported instead of passing unseen.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include <QByteArray>
#include <QString>

#include "session/plain_file_read.h"
#include "session/stream_write.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

// Both ends of a pipe as descriptors, in text mode as a console program's standard streams are.
struct Pipe {
    Pipe()
    {
        HANDLE readHandle = nullptr;
        HANDLE writeHandle = nullptr;
        if (CreatePipe(&readHandle, &writeHandle, nullptr, 1 << 20)) {
            readEnd = _open_osfhandle(reinterpret_cast<intptr_t>(readHandle), _O_RDONLY | _O_TEXT);
            writeEnd = _open_osfhandle(reinterpret_cast<intptr_t>(writeHandle), _O_WRONLY | _O_TEXT);
        }
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (readEnd >= 0)
            _close(readEnd);
        readEnd = -1;
    }
    void closeWrite()
    {
        if (writeEnd >= 0)
            _close(writeEnd);
        writeEnd = -1;
    }
    int readEnd = -1;
    int writeEnd = -1;
};

const QByteArray kRows = QByteArrayLiteral("# rows\r\nRow 1\t0\n\x1a tail\n");

TEST(StreamsOnWindows, BytesGoThroughAPipeAsTheyAreAndALimitIsKept)
{
    {
        Pipe pipe;
        ASSERT_GE(pipe.writeEnd, 0);
        QString reason;
        ASSERT_TRUE(writeStream(pipe.writeEnd, kRows, &reason)) << reason.toStdString();
        pipe.closeWrite();
        QByteArray text;
        ASSERT_EQ(readPlainStream(pipe.readEnd, 1024, &text, &reason), PlainRead::Read) << reason.toStdString();
        EXPECT_EQ(text, kRows);
    }
    {
        // More than the pipe holds: written meanwhile, and cut short once the reader refuses.
        Pipe pipe;
        std::thread writer([&pipe] {
            QString ignored;
            writeStream(pipe.writeEnd, QByteArray(3 * 1024 * 1024, 'x'), &ignored);
            pipe.closeWrite();
        });
        QString reason;
        QByteArray text;
        EXPECT_EQ(readPlainStream(pipe.readEnd, 2 * 1024 * 1024, &text, &reason), PlainRead::Refused);
        EXPECT_EQ(reason, QStringLiteral("it is larger than 2 MB"));
        EXPECT_TRUE(text.isEmpty());
        pipe.closeRead();
        writer.join();
    }
}

TEST(StreamsOnWindows, AReaderThatWentAwayOrAFileIsHandledLikeOnLinux)
{
    Pipe pipe;
    pipe.closeRead();
    QString reason;
    EXPECT_FALSE(writeStream(pipe.writeEnd, kRows, &reason));
    EXPECT_FALSE(reason.isEmpty());

    // A redirect to a file is flushed; the file holds the bytes unchanged.
    testsupport::TempDir dir;
    const std::string path = dir.file("out.tsv");
    const int fd = _wopen(QString::fromStdString(path).toStdWString().c_str(), _O_WRONLY | _O_CREAT | _O_TEXT, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(writeStream(fd, kRows, &reason)) << reason.toStdString();
    _close(fd);
    const std::vector<uint8_t> bytes = testsupport::readAll(path);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())), kRows);
}

} // namespace
