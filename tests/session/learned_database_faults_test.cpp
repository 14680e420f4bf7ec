// The learned file against what a user's computer does to it: a full disk, two programs learning
// at once, lines this program cannot read, something other than a regular file in its place.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <set>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "session/learned_database.h"
#include "session/learned_lock.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

using testsupport::readAll;
using testsupport::TempDir;

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string str(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// A row that stands for a known good dump (that of the title table's first title), under a key
// no built-in row has.
RomRow knownRow(uint32_t n)
{
    const TitleEntry& t = titleTable[0];
    RomRow r;
    r.title = u"Row " + QString::number(n).toStdU16String();
    r.prgCrc32 = t.prgCrc32;
    r.prgSize = t.prgKb * 1024;
    r.chrCrc32 = t.chrCrc32;
    r.chrSize = t.chrKb * 1024;
    r.probeKey = 0x5EED0000u + n;
    r.mapper = 0;
    r.source = "test";
    return r;
}

QByteArray fileBytes(const std::string& path)
{
    const std::vector<uint8_t> bytes = readAll(path);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

std::set<uint32_t> learnedKeys()
{
    std::set<uint32_t> keys;
    for (const RomRow& row : learnedRoms().rows())
        keys.insert(row.probeKey);
    return keys;
}

class LearnedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(findProbeKey(knownRow(0).probeKey, knownTables()), nullptr);
        setLearnedRowsPathForTesting(qs(folder()) + QStringLiteral("/learned_roms.tsv"));
        learnedRoms().clear();
    }
    void TearDown() override
    {
        setLearnedRowsPathForTesting({});
        setLearnedLockWaitForTesting(0);
        learnedRoms().clear();
    }
    // The application-data folder; not made yet, as on a first run.
    virtual std::string folder() const { return dir.file("data/cartovex"); }
    std::string learned() const { return folder() + "/learned_roms.tsv"; }

    TempDir dir;
};

TEST_F(LearnedFile, LinesItCannotReadStayInPlaceAndAreReported)
{
    const QByteArray first = formatRomRow(knownRow(1));
    const QByteArray fields = first.mid(first.indexOf('\t')); // all but the title
    // The longest line that is still a row, and one byte more.
    RomRow longest = knownRow(3);
    longest.title += std::u16string(kLongestRowLine + 1 - formatRomRow(longest).size(), u'y');
    const QByteArray limitLine = formatRomRow(longest);
    ASSERT_EQ(limitLine.size(), kLongestRowLine + 1);
    const QByteArray before = "# my notes: the first row is the one from the flea market\r\n" + first
        + "Stray\xff byte" + fields + "Long" + limitLine.mid(3) + limitLine
        + "a row from a later version\twith\tmore\tfields\tthan\tthis\tone\treads\tat\tall\tyet\n"
        + formatRomRow(knownRow(2)).chopped(1); // no newline at the end
    QDir().mkpath(qs(folder()));
    ASSERT_TRUE(testsupport::writeAll(learned(), std::vector<uint8_t>(before.begin(), before.end())));

    QString error;
    std::vector<RowProblem> problems;
    ASSERT_TRUE(loadLearnedRows(&error, &problems));
    EXPECT_EQ(learnedKeys(), (std::set<uint32_t>{knownRow(1).probeKey, knownRow(2).probeKey, knownRow(3).probeKey}));
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(problems[0].reason, "the line is not valid UTF-8");
    EXPECT_EQ(problems[1].line, 4);
    EXPECT_EQ(problems[1].reason, "the line is longer than 4096 bytes");
    EXPECT_EQ(problems[2].line, 6);
    // No translator is installed here, so the plural stays as written.
    EXPECT_EQ(learnedLoadLines(true, error, problems),
        QStringList{QStringLiteral("3 line(s) of %1 could not be read and are not used; they stay in the file as "
                                   "they are (cartovex-cli db list names them).")
                        .arg(qs(learned()))});

    // A learn and an import only add lines; everything the file held stays, byte for byte.
    ASSERT_EQ(learnRow(knownRow(4), &error), LearnOutcome::Learned) << error.toStdString();
    const QByteArray learnedOnce = before + "\n" + formatRomRow(knownRow(4));
    EXPECT_EQ(str(fileBytes(learned())), str(learnedOnce));
    const ImportResult imported = importLearnedRows(formatRomRow(knownRow(5)) + formatRomRow(knownRow(1)));
    EXPECT_EQ(imported.added, 1);
    ASSERT_EQ(imported.problems.size(), 1u);
    EXPECT_EQ(imported.problems[0].reason, "key 5EED0001 is already known as \"Row 1\"");
    EXPECT_EQ(str(fileBytes(learned())), str(learnedOnce + formatRomRow(knownRow(5))));
}

TEST_F(LearnedFile, AHugeTitleIsABadLineAndTheRowsAroundItAreImported)
{
    const QByteArray row = formatRomRow(knownRow(7));
    const QByteArray huge = QByteArray(10 * 1024 * 1024, 'T') + row.mid(row.indexOf('\t'));
    const ImportResult result = importLearnedRows(formatRomRow(knownRow(6)) + huge + formatRomRow(knownRow(8)));
    EXPECT_TRUE(result.written) << result.error.toStdString();
    EXPECT_EQ(result.added, 2);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 2);
    EXPECT_EQ(result.problems[0].reason, "the line is longer than 4096 bytes");
}

// Each case puts something other than a small regular file where the learned file belongs.
struct NotAFile {
    const char* what;
    std::function<bool(const std::string&)> make;
    const char* reason;
};

TEST_F(LearnedFile, WhatIsNoSmallRegularFileIsRefusedWithoutHanging)
{
    const NotAFile cases[] = {
        {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, "it is not a regular file"},
        {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }, "it is not a regular file"},
        {"a file over the limit",
            [](const std::string& p) {
                return testsupport::writeAll(p, {}) && ::truncate(p.c_str(), kLargestLearnedFile + 1) == 0;
            },
            "it is larger than 128 MB"},
    };
    QDir().mkpath(qs(folder()));
    const uint32_t builtInKey = romTable[0].probeKey;
    for (const NotAFile& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(learned().c_str());
        ::rmdir(learned().c_str());
        ASSERT_TRUE(c.make(learned()));
        // A hang ends the test program instead of the test run.
        ::alarm(60);
        QString error;
        EXPECT_FALSE(loadLearnedRows(&error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(learnedLoadLines(false, error, {}),
            QStringList{QStringLiteral("The learned cartridges in %1 are not used: %2").arg(qs(learned()), c.reason)});
        error.clear();
        EXPECT_EQ(learnRow(knownRow(1), &error), LearnOutcome::Failed);
        EXPECT_EQ(error, c.reason);
        const ImportResult imported = importLearnedRows(formatRomRow(knownRow(2)));
        EXPECT_FALSE(imported.written);
        EXPECT_EQ(imported.added, 0);
        EXPECT_EQ(imported.error, c.reason);
        error.clear();
        EXPECT_FALSE(exportLearnedRows(qs(dir.file("export.tsv")), &error));
        EXPECT_EQ(error, QStringLiteral("cannot read %1: %2").arg(qs(learned()), c.reason));
        EXPECT_FALSE(QFile::exists(qs(dir.file("export.tsv"))));
        // Read as a file to import, the same.
        QByteArray text;
        error.clear();
        EXPECT_FALSE(readRowsFile(qs(learned()), &text, &error));
        EXPECT_EQ(error, c.reason);
        ::alarm(0);
        // "Info" still knows the built-in rows.
        CartridgeInfo info;
        EXPECT_GT(lookupCartridge(builtInKey, info), 0u);
    }
}

TEST_F(LearnedFile, ALockHeldTooLongIsReportedAndNothingIsWritten)
{
    QString error;
    ASSERT_EQ(learnRow(knownRow(1), &error), LearnOutcome::Learned) << error.toStdString();
    const std::vector<uint8_t> before = readAll(learned());
    // Another program in the middle of a change: its own open of the lock file, locked.
    const int other = ::open((folder() + "/learned_roms.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    setLearnedLockWaitForTesting(300);
    EXPECT_EQ(learnRow(knownRow(2), &error), LearnOutcome::Failed);
    EXPECT_EQ(error, "another program is changing the learned cartridges and did not finish in time; try again when "
                     "it is done");
    EXPECT_FALSE(importLearnedRows(formatRomRow(knownRow(3))).written);
    EXPECT_EQ(readAll(learned()), before);
    ::close(other);
    EXPECT_EQ(learnRow(knownRow(2), &error), LearnOutcome::Learned) << error.toStdString();
}

TEST_F(LearnedFile, TwoProgramsLearningAndImportingAtOnceKeepEveryRow)
{
    // Each program learns its rows one by one, as dumps do, every other one by an import.
    constexpr uint32_t kEach = 30;
    pid_t children[2];
    for (uint32_t program = 0; program < 2; ++program) {
        children[program] = ::fork();
        ASSERT_GE(children[program], 0);
        if (children[program] == 0) {
            int failures = 0;
            for (uint32_t i = 0; i < kEach; ++i) {
                const RomRow row = knownRow(100 + program * kEach + i);
                QString error;
                if (i % 2)
                    failures += !importLearnedRows(formatRomRow(row)).written;
                else
                    failures += learnRow(row, &error) != LearnOutcome::Learned;
            }
            ::_exit(failures);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        // A child that hangs is ended, and fails the test.
        for (int waited = 0; waited < 1200 && ::waitpid(child, &status, WNOHANG) == 0; ++waited)
            ::usleep(100 * 1000);
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    QString error;
    ASSERT_TRUE(loadLearnedRows(&error)) << error.toStdString();
    std::set<uint32_t> expected;
    for (uint32_t i = 0; i < 2 * kEach; ++i)
        expected.insert(knownRow(100 + i).probeKey);
    EXPECT_EQ(learnedKeys(), expected);
    EXPECT_EQ(learnedRoms().rows().size(), expected.size());
}

// A small tmpfs of its own, as root; elsewhere the test is skipped.
class LearnedFileOnFullDisk : public LearnedFile {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        disk = dir.makeDir("disk");
        if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
        mounted = true;
        LearnedFile::SetUp();
    }
    void TearDown() override
    {
        LearnedFile::TearDown();
        if (mounted)
            ::umount2(disk.c_str(), MNT_DETACH);
    }
    std::string folder() const override { return disk + "/cartovex"; }

    // Writes a filler file until the disk takes no more.
    void fill()
    {
        const int fd = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

    std::string disk;
    bool mounted = false;
};

TEST_F(LearnedFileOnFullDisk, LearningImportingAndExportingFailWithTheReasonAndKeepTheEarlierFiles)
{
    QString error;
    ASSERT_EQ(learnRow(knownRow(1), &error), LearnOutcome::Learned) << error.toStdString();
    const QString exported = qs(disk + "/export.tsv");
    ASSERT_TRUE(exportLearnedRows(exported, &error)) << error.toStdString();
    const std::vector<uint8_t> learnedBefore = readAll(learned());
    const std::vector<uint8_t> exportBefore = readAll(exported.toStdString());
    fill();

    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    error.clear();
    EXPECT_EQ(learnRow(knownRow(2), &error), LearnOutcome::Failed);
    EXPECT_TRUE(error.contains(noSpace)) << error.toStdString();
    EXPECT_EQ(readAll(learned()), learnedBefore);

    QByteArray rows;
    for (uint32_t i = 0; i < 50; ++i)
        rows += formatRomRow(knownRow(10 + i));
    const ImportResult imported = importLearnedRows(rows);
    EXPECT_FALSE(imported.written);
    EXPECT_TRUE(imported.error.contains(noSpace)) << imported.error.toStdString();
    EXPECT_EQ(readAll(learned()), learnedBefore);
    // Nothing counts as learned, in the file or in the program.
    EXPECT_EQ(imported.added, 0);
    EXPECT_EQ(learnedKeys(), std::set<uint32_t>{knownRow(1).probeKey});

    error.clear();
    EXPECT_FALSE(exportLearnedRows(exported, &error));
    EXPECT_TRUE(error.contains(noSpace)) << error.toStdString();
    EXPECT_EQ(readAll(exported.toStdString()), exportBefore);
    // No half-written file is left beside them.
    EXPECT_EQ(QDir(qs(folder())).entryList(QDir::Files | QDir::Hidden),
        (QStringList{"learned_roms.lock", "learned_roms.tsv"}));
}

} // namespace
