// The learned rows on whatever system the tests run on: the lock between programs, and a row
// learned, exported and imported elsewhere through the system's own file calls.
#include <gtest/gtest.h>

#include <memory>

#include <QDir>

#include "session/learned_database.h"
#include "session/learned_lock.h"
#include "support/learned_row_line.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

class LearnedRows : public ::testing::Test {
protected:
    void SetUp() override { learnedRoms().clear(); }
    void TearDown() override
    {
        setLearnedRowsPathForTesting({});
        setLearnedLockWaitForTesting(0);
        learnedRoms().clear();
    }
    testsupport::TempDir dir;
};

TEST_F(LearnedRows, ASecondHolderOfTheLockIsTurnedAwayUntilTheFirstLetsGo)
{
    setLearnedLockWaitForTesting(100);
    const QString folder = qs(dir.path());
    auto first = std::make_unique<LearnedLock>();
    QString reason;
    ASSERT_TRUE(first->acquire(folder, &reason)) << reason.toStdString();
    {
        LearnedLock second;
        EXPECT_FALSE(second.acquire(folder, &reason));
        EXPECT_EQ(reason, QStringLiteral("another program is changing the learned cartridges and did not finish in "
                                         "time; try again when it is done"));
    }
    first.reset();
    LearnedLock third;
    EXPECT_TRUE(third.acquire(folder, &reason)) << reason.toStdString();

    // A folder where the lock file goes is never taken for it.
    const std::string other = dir.makeDir("other/learned_roms.lock");
    LearnedLock fourth;
    EXPECT_FALSE(fourth.acquire(qs(dir.file("other")), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(LearnedRows, ARowLearnedHereIsExportedAndImportedElsewhere)
{
    // The application-data folder is made on the first change, as on a first run.
    setLearnedRowsPathForTesting(qs(dir.file("here/cartovex/learned_roms.tsv")));
    QString error;
    ASSERT_EQ(importLearnedRows(testsupport::learnedRowLine(1)).added, 1);
    const std::string exported = dir.file("rows.tsv");
    ASSERT_TRUE(exportLearnedRows(qs(exported), &error)) << error.toStdString();

    setLearnedRowsPathForTesting(qs(dir.file("there/cartovex/learned_roms.tsv")));
    ASSERT_TRUE(loadLearnedRows(&error));
    EXPECT_TRUE(learnedRoms().rows().empty());
    QByteArray text;
    ASSERT_TRUE(readRowsFile(qs(exported), &text, &error)) << error.toStdString();
    const ImportResult imported = importLearnedRows(text);
    EXPECT_TRUE(imported.written) << imported.error.toStdString();
    EXPECT_EQ(imported.added, 1);
    EXPECT_TRUE(imported.problems.empty());

    // What another program reads from the file is what was imported.
    learnedRoms().clear();
    ASSERT_TRUE(loadLearnedRows(&error));
    ASSERT_EQ(learnedRoms().rows().size(), 1u);
    EXPECT_EQ(learnedRoms().rows()[0].probeKey, 0x5EED0001u);

    // A missing file to import is said so; a folder is no rows file.
    EXPECT_FALSE(readRowsFile(qs(dir.file("none.tsv")), &text, &error));
    EXPECT_FALSE(readRowsFile(qs(dir.path()), &text, &error));
    EXPECT_EQ(error, QStringLiteral("it is not a regular file"));
}

} // namespace
