// cartovex-cli db export - and db import -: the learned rows through standard output and input, in
// pipes, into a full disk and a pipe nobody reads.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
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

extern char** environ;

namespace {

struct CliRun {
    int status = -1;
    QByteArray out;
    QStringList err;
};

QByteArray row(uint32_t n)
{
    return testsupport::learnedRowLine(n);
}

QByteArray bytesOf(const std::string& path)
{
    const std::vector<uint8_t> bytes = testsupport::readAll(path);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

class CliStdio : public ::testing::Test {
protected:
    // Two computers: the data home cartovex-cli takes as its application-data folder's parent.
    std::string home(const char* name) const { return dir.file(name); }

    // Runs cartovex-cli on data home `name` with input on its standard input (closed at once when
    // empty).
    CliRun run(const char* name, const QStringList& arguments, const QByteArray& input = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(home(name)));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CARTOVEX_CLI_PROGRAM), arguments);
        process.write(input);
        process.closeWriteChannel();
        return finish(process);
    }

    // A shell line with $CLI the program and $A, $B the two data homes.
    CliRun shell(const QString& line) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CLI"), QStringLiteral(CARTOVEX_CLI_PROGRAM));
        environment.insert(QStringLiteral("A"), QString::fromStdString(home("a")));
        environment.insert(QStringLiteral("B"), QString::fromStdString(home("b")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("/bin/sh"), {"-c", line});
        process.closeWriteChannel();
        return finish(process);
    }

    static CliRun finish(QProcess& process)
    {
        CliRun run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "did not finish: " << process.arguments().join(' ').toStdString();
            return run;
        }
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        return run;
    }

    // Data home `name` has learned rows first..last.
    void learn(const char* name, int first, int last) const
    {
        QByteArray rows;
        for (int n = first; n <= last; ++n)
            rows += row(static_cast<uint32_t>(n));
        ASSERT_TRUE(testsupport::writeAll(dir.file("rows.tsv"), std::vector<uint8_t>(rows.begin(), rows.end())));
        const CliRun imported = run(name, {"db", "import", QString::fromStdString(dir.file("rows.tsv"))});
        ASSERT_EQ(imported.status, 0) << imported.err.join('\n').toStdString();
    }

    // db export FILE of data home `name`: what the rows are meant to look like.
    QByteArray exportedToFile(const char* name) const
    {
        const std::string file = dir.file(std::string(name) + "-export.tsv");
        EXPECT_EQ(run(name, {"db", "export", QString::fromStdString(file)}).status, 0);
        return bytesOf(file);
    }

    testsupport::TempDir dir;
};

TEST_F(CliStdio, ExportToStandardOutputGivesExactlyTheRowsAndCountsOnStderr)
{
    learn("a", 1, 3);
    const QByteArray expected = exportedToFile("a");
    ASSERT_TRUE(expected.contains(row(1)) && expected.contains(row(3)));
    for (const char* target : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(target);
        const CliRun exported = run("a", {"db", "export", target});
        EXPECT_EQ(exported.status, 0);
        EXPECT_EQ(exported.out, expected);
        EXPECT_EQ(exported.err, QStringList{"3 learned cartridges written to standard output"});
    }
}

// The export's standard output is opened as given; SIGPIPE has its default action, so that a
// program that dies of it is seen as such. The status, and stderr's lines.
std::pair<int, QStringList> exportInto(const std::string& home, const std::string& errFile, int outFd,
    const char* outPath)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outPath)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath, O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> environment{"XDG_DATA_HOME=" + home};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0)
            environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char program[] = CARTOVEX_CLI_PROGRAM;
    char db[] = "db";
    char exportWord[] = "export";
    char dash[] = "-";
    char* argv[] = {program, db, exportWord, dash, nullptr};

    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program, &actions, &attributes, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return {-2, {}};
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    const int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -WTERMSIG(wstatus);
    return {status, QString::fromLocal8Bit(bytesOf(errFile)).split('\n', Qt::SkipEmptyParts)};
}

TEST_F(CliStdio, AnExportNobodyCanTakeFailsWithStatusOne)
{
    learn("a", 1, 2);
    const std::string errFile = dir.file("err.txt");
    // Nothing reads the pipe any more when the program starts.
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    ::close(pipeFds[0]);
    const auto [pipeStatus, pipeErr] = exportInto(home("a"), errFile, pipeFds[1], nullptr);
    ::close(pipeFds[1]);
    const auto [fullStatus, fullErr] = exportInto(home("a"), errFile, -1, "/dev/full");

    const struct {
        const char* what;
        int status;
        QStringList err;
        int error;
    } cases[] = {{"a closed pipe", pipeStatus, pipeErr, EPIPE}, {"a full disk", fullStatus, fullErr, ENOSPC}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.status, 1) << "(a negative status is the signal that ended the program)";
        EXPECT_EQ(c.err,
            QStringList{"Cannot write standard output: " + QString::fromLocal8Bit(std::strerror(c.error))});
    }
}

TEST_F(CliStdio, ImportFromStandardInputLearnsTheRowsAndNamesTheStream)
{
    learn("a", 1, 1);
    const CliRun imported = run("a", {"db", "import", "-"}, row(1) + row(2) + "not a row\n" + row(3));
    EXPECT_EQ(imported.status, 0);
    EXPECT_TRUE(imported.out.startsWith("2 cartridges learned from standard input\n")) << imported.out.toStdString();
    ASSERT_EQ(imported.err.size(), 2) << imported.err.join('\n').toStdString();
    EXPECT_TRUE(imported.err[0].startsWith("standard input:1: key ")) << imported.err[0].toStdString();
    EXPECT_TRUE(imported.err[1].startsWith("standard input:3: ")) << imported.err[1].toStdString();
    const QByteArray learned = bytesOf(home("a") + "/cartovex/learned_roms.tsv");
    EXPECT_TRUE(learned.endsWith(row(1) + row(2) + row(3))) << learned.toStdString();

    // An empty input learns nothing and is no failure; /dev/stdin is taken as "-".
    const CliRun empty = run("a", {"db", "import", "/dev/stdin"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.out.startsWith("0 cartridges learned from standard input\n")) << empty.out.toStdString();
}

TEST_F(CliStdio, ExportPipedIntoImportOnAnotherComputerCarriesEveryRow)
{
    learn("a", 1, 50);
    learn("b", 40, 60); // rows 40 to 50 are known there already
    const CliRun piped
        = shell(QStringLiteral("XDG_DATA_HOME=$A \"$CLI\" db export - | XDG_DATA_HOME=$B \"$CLI\" db import -"));
    EXPECT_EQ(piped.status, 0) << piped.err.join('\n').toStdString();
    EXPECT_TRUE(piped.out.startsWith("39 cartridges learned from standard input\n")) << piped.out.toStdString();
    EXPECT_EQ(piped.err.filter(QStringLiteral("; skipped")).size(), 11);
    EXPECT_TRUE(piped.err.contains(QStringLiteral("50 learned cartridges written to standard output")));

    const QByteArray rowsOfB = exportedToFile("b");
    for (int n = 1; n <= 60; ++n)
        EXPECT_EQ(rowsOfB.count(row(static_cast<uint32_t>(n))), 1) << n;
}

TEST_F(CliStdio, StandardInputPastTheLimitIsRefused)
{
    const CliRun piped = shell(QStringLiteral("head -c 134217729 /dev/zero | XDG_DATA_HOME=$A \"$CLI\" db import -"));
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err, QStringList{"Cannot read standard input: it is larger than 128 MB"});
    EXPECT_FALSE(QDir(QString::fromStdString(home("a") + "/cartovex")).exists("learned_roms.tsv"));
}

} // namespace
