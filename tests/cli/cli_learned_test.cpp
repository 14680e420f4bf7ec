// cartovex-cli and the learned file when something goes wrong: imports running at once, a FIFO in
// its place, lines it cannot read, a full disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "cartdb/game_database.h"
#include "support/learned_row_line.h"
#include "support/qt_printing.h"
#include "support/temp_dir.h"

namespace {

using testsupport::readAll;

struct CliRun {
    int status = -1;
    QStringList out;
    QStringList err;
};

class CliLearned : public ::testing::Test {
protected:
    // The folder cartovex-cli takes as its application-data folder's parent.
    std::string dataHome() const { return dir.path(); }
    std::string learned() const { return dataHome() + "/cartovex/learned_roms.tsv"; }
    QString file(const std::string& name) const { return QString::fromStdString(dir.file(name)); }

    std::unique_ptr<QProcess> start(const QStringList& arguments) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome()));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(CARTOVEX_CLI_PROGRAM), arguments);
        return process;
    }

    // A command that does not end within a minute has hung: it is ended and the test fails.
    static CliRun finish(QProcess& process)
    {
        CliRun run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "cartovex-cli did not finish: " << process.arguments().join(' ').toStdString();
            return run;
        }
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        run.err = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        return run;
    }

    CliRun run(const QStringList& arguments) const { return finish(*start(arguments)); }

    testsupport::TempDir dir;
};

std::string text(const QStringList& lines)
{
    return lines.join('\n').toStdString();
}

QByteArray row(uint32_t n)
{
    return testsupport::learnedRowLine(n);
}

bool write(const std::string& path, const QByteArray& bytes)
{
    return testsupport::writeAll(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

int listedRows(const CliRun& listed)
{
    return listed.out.filter(QStringLiteral("  mapper ")).size();
}

TEST_F(CliLearned, ImportsRunningAtOnceKeepEveryRow)
{
    constexpr int kPrograms = 4;
    constexpr int kRowsEach = 300;
    for (int p = 0; p < kPrograms; ++p) {
        QByteArray rows;
        for (int i = 0; i < kRowsEach; ++i)
            rows += row(p * kRowsEach + i);
        ASSERT_TRUE(write(dir.file("import" + std::to_string(p) + ".tsv"), rows));
    }
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int p = 0; p < kPrograms; ++p)
        programs.push_back(start({"db", "import", file("import" + std::to_string(p) + ".tsv")}));
    for (int p = 0; p < kPrograms; ++p) {
        const CliRun imported = finish(*programs[p]);
        EXPECT_EQ(imported.status, 0) << text(imported.err);
        EXPECT_TRUE(imported.out.contains(QStringLiteral("300 cartridges learned from %1")
                                              .arg(file("import" + std::to_string(p) + ".tsv"))))
            << text(imported.out);
    }
    EXPECT_EQ(listedRows(run({"db", "list"})), kPrograms * kRowsEach);
}

TEST_F(CliLearned, LinesItCannotReadAreNamedAndKept)
{
    const QByteArray before = "# rows from the club meeting\n" + row(1) + "Caf\xe9\tnot\ta\trow\n" + row(2);
    QDir().mkpath(QString::fromStdString(dataHome() + "/cartovex"));
    ASSERT_TRUE(write(learned(), before));

    const CliRun listed = run({"db", "list"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listedRows(listed), 2) << text(listed.out);
    EXPECT_EQ(listed.err, QStringList{"line 3: the line is not valid UTF-8; not used, kept in the file as it is"});

    // Any other command says so in one line.
    const CliRun other = run({"drives"});
    EXPECT_EQ(other.err.filter(QStringLiteral("cartovex-cli: ")).filter(QString::fromStdString(learned()))
                  .filter(QStringLiteral("1 line of ")).filter(QStringLiteral(
                      " could not be read and is not used; it stays in the file as it is (cartovex-cli db list names it)."))
                  .size(),
        1)
        << text(other.err);

    ASSERT_TRUE(write(dir.file("more.tsv"), row(3)));
    EXPECT_EQ(run({"db", "import", file("more.tsv")}).status, 0);
    const std::vector<uint8_t> after = readAll(learned());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(after.data()), static_cast<int>(after.size())),
        before + row(3));
}

TEST_F(CliLearned, AFifoAsTheLearnedFileIsRefusedWithoutHanging)
{
    QDir().mkpath(QString::fromStdString(dataHome() + "/cartovex"));
    ASSERT_EQ(::mkfifo(learned().c_str(), 0600), 0);
    const QString path = QString::fromStdString(learned());

    const CliRun listed = run({"db", "list"});
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.err, QStringList{"Cannot read " + path + ": it is not a regular file"});
    const CliRun other = run({"drives"});
    EXPECT_TRUE(other.err.contains("cartovex-cli: The learned cartridges in " + path
                                   + " are not used: it is not a regular file"))
        << text(other.err);
    ASSERT_TRUE(write(dir.file("more.tsv"), row(3)));
    const CliRun imported = run({"db", "import", file("more.tsv")});
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err, QStringList{"Cannot write " + path + ": it is not a regular file"});
    EXPECT_TRUE(imported.out.isEmpty()) << text(imported.out);
    // A file to import is judged the same way.
    ASSERT_EQ(::mkfifo(dir.file("pipe.tsv").c_str(), 0600), 0);
    const CliRun piped = run({"db", "import", file("pipe.tsv")});
    EXPECT_EQ(piped.err, QStringList{"Cannot read " + file("pipe.tsv") + ": it is not a regular file"});
}

TEST_F(CliLearned, AnImportOnAFullDiskSaysWhyAndCountsNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const std::string disk = dir.makeDir("disk");
    if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    const std::string learnedOnDisk = disk + "/cartovex/learned_roms.tsv";
    QDir().mkpath(QString::fromStdString(disk + "/cartovex"));
    ASSERT_TRUE(write(learnedOnDisk, row(1)));
    ASSERT_TRUE(write(dir.file("more.tsv"), row(2) + row(3)));
    // Filled to the last byte.
    {
        std::vector<char> block(4096, 'f');
        const std::string filler = disk + "/filler";
        FILE* f = std::fopen(filler.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::setvbuf(f, nullptr, _IONBF, 0);
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
        }
        while (std::fwrite(block.data(), 1, 1, f) == 1) {
        }
        std::fclose(f);
    }

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(disk));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CARTOVEX_CLI_PROGRAM), {"db", "import", file("more.tsv")});
    const CliRun imported = finish(process);
    EXPECT_EQ(imported.status, 1);
    ASSERT_EQ(imported.err.size(), 1) << text(imported.err);
    EXPECT_TRUE(imported.err[0].startsWith("Cannot write " + QString::fromStdString(learnedOnDisk) + ": "));
    EXPECT_TRUE(imported.err[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << text(imported.err);
    EXPECT_TRUE(imported.out.isEmpty()) << text(imported.out);
    const std::vector<uint8_t> after = readAll(learnedOnDisk);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(after.data()), static_cast<int>(after.size())), row(1));
}

} // namespace
