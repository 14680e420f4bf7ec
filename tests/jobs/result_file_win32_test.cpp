// Result files on Windows: written beside the target, flushed, renamed over it write-through; a
// refusal or a failed rename keeps the earlier file and leaves nothing beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QDir>
#include <QString>

#include "jobs/job_files.h"
#include "jobs/result_file.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

QString text(const std::string& path)
{
    return QString::fromStdString(path);
}

bool save(const std::string& path, const std::vector<uint8_t>& bytes, QString* reason)
{
    return saveResultFile(text(path), bytes.data(), static_cast<int32_t>(bytes.size()), reason);
}

QStringList namesIn(const std::string& folder)
{
    return QDir(text(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}

DWORD attributesOf(const std::string& path)
{
    return GetFileAttributesW(text(path).toStdWString().c_str());
}

class ResultFileOnWindows : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    const std::vector<uint8_t> earlier = testsupport::patternBytes(3000, 1);
    const std::vector<uint8_t> later = testsupport::patternBytes(70000, 2);
};

TEST_F(ResultFileOnWindows, ANewFileAndAReplacedOneHoldTheBytesAndNothingIsLeftBeside)
{
    const std::string path = dir.file("dump.nes");
    QString reason;
    ASSERT_TRUE(save(path, earlier, &reason)) << reason.toStdString();
    EXPECT_EQ(testsupport::readAll(path), earlier);

    // The marks a user set stay with the name.
    ASSERT_TRUE(SetFileAttributesW(text(path).toStdWString().c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(save(path, later, &reason)) << reason.toStdString();
    EXPECT_EQ(testsupport::readAll(path), later);
    EXPECT_TRUE(attributesOf(path) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("dump.nes")});

    // A relative name is taken from the current folder, as the shells pass it on.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(text(dir.path())));
    const bool relative = save("sub\\..\\save.sav", earlier, &reason);
    QDir::setCurrent(before);
    ASSERT_TRUE(relative) << reason.toStdString();
    EXPECT_EQ(testsupport::readAll(dir.file("save.sav")), earlier);
}

TEST_F(ResultFileOnWindows, RefusedTargetsAreNamedWithTheirReasonAndKeptAsTheyWere)
{
    const std::string readOnly = dir.file("read-only.nes");
    ASSERT_TRUE(testsupport::writeAll(readOnly, earlier));
    ASSERT_TRUE(SetFileAttributesW(text(readOnly).toStdWString().c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string folder = dir.makeDir("folder.nes");
    const struct {
        std::string path;
        QString reason;
    } cases[] = {
        {readOnly, text(readOnly) + QStringLiteral(" is read-only.")},
        {folder, text(folder) + QStringLiteral(" is not a regular file.")},
        {dir.file("x.nes\\"), text(dir.file("x.nes\\")) + QStringLiteral(" is not a regular file.")},
        {"NUL", QStringLiteral("NUL is not a regular file.")},
        {dir.file("missing\\x.nes"), QStringLiteral("The folder %1 does not exist.")
                                         .arg(QDir::toNativeSeparators(text(dir.file("missing"))))},
        {"", QStringLiteral("No file name was given.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QString reason;
        EXPECT_FALSE(save(c.path, later, &reason));
        EXPECT_EQ(reason, c.reason);
        // The job judges the same before it starts.
        EXPECT_EQ(resultFileProblem(text(c.path)), c.reason);
    }
    EXPECT_EQ(testsupport::readAll(readOnly), earlier);
    SetFileAttributesW(text(readOnly).toStdWString().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(namesIn(dir.path()), (QStringList{QStringLiteral("folder.nes"), QStringLiteral("read-only.nes")}));
}

TEST_F(ResultFileOnWindows, ARenameThatFailsKeepsTheEarlierFileAndRemovesTheNewOne)
{
    const std::string path = dir.file("busy.nes");
    ASSERT_TRUE(testsupport::writeAll(path, earlier));
    // Another program has it open without delete sharing: it cannot be replaced now.
    const HANDLE other = CreateFileW(text(path).toStdWString().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    QString reason;
    const bool saved = save(path, later, &reason);
    CloseHandle(other);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(reason.startsWith(text(path) + QStringLiteral(" cannot be written (")));
    EXPECT_TRUE(reason.endsWith(QStringLiteral("); the earlier file is kept.")));
    EXPECT_EQ(testsupport::readAll(path), earlier);
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("busy.nes")});
}

TEST_F(ResultFileOnWindows, FilesAJobReadsAreJudgedBeforeIt)
{
    const std::string image = dir.file("image.nes");
    ASSERT_TRUE(testsupport::writeAll(image, earlier));
    const std::string huge = dir.file("huge.sav");
    ASSERT_TRUE(testsupport::writeAll(huge, std::vector<uint8_t>(kLargestSave + 1, 0)));
    const std::string folder = dir.makeDir("folder.sav");
    const struct {
        JobOperation operation;
        std::string path;
        QString problem;
    } cases[] = {
        {JobOperation::FlashRom, image, QString()},
        {JobOperation::FlashRom, dir.file("none.nes"),
         QStringLiteral("Load file failed. %1 does not exist.").arg(text(dir.file("none.nes")))},
        {JobOperation::WriteRam, folder, QStringLiteral("Load file failed. %1 is not a regular file.").arg(text(folder))},
        {JobOperation::WriteRam, huge,
         QStringLiteral("Load file failed. %1 is larger than any image or save a cartridge holds.").arg(text(huge))},
        {JobOperation::DumpRom, dir.file("new.nes"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(jobFileProblem(c.operation, text(c.path)), c.problem);
    }
}

} // namespace
