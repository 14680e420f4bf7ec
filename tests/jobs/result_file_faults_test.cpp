// Where a result file goes and what may stop it: a full disk or a file-size limit, another user's
// link in a shared folder, a loop, a FIFO or a device as target, and names that would break a
// line. Each refusal or failure says why and leaves every earlier file as it was.
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "devsim/nrom.h"
#include "jobs/printable_path.h"
#include "jobs/result_file.h"
#include "support/full_volume.h"
#include "support/job_fixture.h"
#include "test_scripts.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Regular files beside the target other than the ones named: a half-written result left behind.
QStringList strays(const std::string& folder, const QStringList& expected)
{
    QStringList found;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        struct stat st;
        if (::lstat((folder + "/" + name.toStdString()).c_str(), &st) == 0 && S_ISREG(st.st_mode)
            && !expected.contains(name) && name != ".filler")
            found << name;
    }
    return found;
}

class ResultFileJob : public JobFixture {
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        reader->insert(std::make_unique<devsim::NromBoard>(testsupport::patternBytes(32768, 41),
                                                           testsupport::patternBytes(8192, 42), 8192));
        thread.scriptPath = scriptFile("0.nut");
        thread.mapper = 0;
        thread.prgSize = 32768;
        thread.chrSize = 8192;
        thread.ramSize = 8192;
        thread.mirroring = code(MirroringMode::Vertical);
    }
};

TEST_F(ResultFileJob, AFullDiskOrASizeLimitFailsTheJobAndKeepsTheEarlierFile)
{
    testsupport::FullVolume volume;
    std::string noVolume;
    const bool full = volume.mount(dir.file("full"), &noVolume);
    struct Row {
        JobOperation operation;
        const char* name;
        bool sizeLimit;  // else a full disk
    };
    const Row rows[] = {
        {JobOperation::DumpRom, "game.nes", false},
        {JobOperation::ReadRam, "game.sav", false},
        {JobOperation::DumpRom, "game.nes", true},
        {JobOperation::ReadRam, "game.sav", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.sizeLimit ? " under a file-size limit" : " on a full disk"));
        if (!row.sizeLimit && !full)
            continue;
        const std::string folder = row.sizeLimit ? dir.makeDir("limited") : volume.folder();
        const std::string target = folder + "/" + row.name;
        // A save the size of the one being read, so that only the new file's write can fail.
        const std::vector<uint8_t> earlier = testsupport::patternBytes(8192, 43);
        ASSERT_TRUE(testsupport::writeAll(target, earlier));
        if (!row.sizeLimit)
            volume.fill();
        thread.operation = code(row.operation);
        thread.fileName = QString::fromStdString(target);

        struct rlimit old;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);  // as the programs do
        if (row.sizeLimit) {
            struct rlimit small = old;
            small.rlim_cur = 4096;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const int result = runJob();
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(result, 0);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.back(), "Save file error. " + QString::fromStdString(target) + " cannot be written ("
                                    + systemText(row.sizeLimit ? EFBIG : ENOSPC) + "); the earlier file is kept.");
        EXPECT_TRUE(sameBytes(testsupport::readAll(target), earlier));
        EXPECT_EQ(strays(folder, {row.name}), QStringList());
        ::unlink(target.c_str());
        ::unlink((folder + "/.filler").c_str());
    }
    if (!full)
        GTEST_SKIP() << "the size limit passed; no full disk: " << noVolume;
}

// A name that holds a newline cannot add a line of its own to the job's log.
TEST_F(ResultFileJob, ANewlineInANameStaysInItsLine)
{
    thread.operation = code(JobOperation::DumpRom);
    thread.fileName = QString::fromStdString(dir.file("no\n>Success!/game.nes"));
    EXPECT_EQ(runJob(), 0);
    EXPECT_EQ(lines, QStringList{"Save file error. The folder " + QString::fromStdString(dir.path())
                                 + "/no\\n>Success! does not exist."});
}

TEST(PrintablePath, EscapesWhatCouldBreakOrDisguiseALine)
{
    const struct {
        QString name;
        QString shown;
    } rows[] = {
        {"/home/me/game.nes", "/home/me/game.nes"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {QString("e") + QChar(0) + "\x1b[2J\x7f", "e\\x00\\x1b[2J\\x7f"},
        {QString::fromUtf8("\xc2\x85next"), "\\x85next"},                                 // C1 next line
        {QString::fromUtf8("x\xe2\x80\xa8y\xe2\x80\xaez"), "x\\u2028y\\u202ez"},          // separator, override
        {QString::fromUtf8("\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0 \xf0\x9f\x8e\xae.nes"),  // kana and an emoji
         QString::fromUtf8("\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0 \xf0\x9f\x8e\xae.nes")},
        {QString("x") + QChar(0xdcff) + ".nes", "x\\xff.nes"},  // a byte that is not UTF-8
        {QString("back\\slash"), "back\\slash"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(printablePath(row.name), row.shown) << row.name.toStdString();
}

class ResultFileAsRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: files of other users";
        // A shared folder like /tmp, and one of nobody's with the same bits.
        shared = dir.makeDir("shared");
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        nobodys = dir.makeDir("nobodys");
        ASSERT_EQ(::chmod(nobodys.c_str(), 01777), 0);
        ASSERT_EQ(::chown(nobodys.c_str(), kNobody, kNogroup), 0);
        plain = dir.makeDir("plain");
        precious = dir.file("precious");
        ASSERT_TRUE(testsupport::writeAll(precious, earlier));
    }

    // A symbolic link at path to target, owned by owner.
    static void link(const std::string& target, const std::string& path, uid_t owner)
    {
        ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        ASSERT_EQ(::lchown(path.c_str(), owner, owner == 0 ? 0 : kNogroup), 0);
    }

    static bool save(const std::string& path, QString* reason)
    {
        return saveResultFile(QString::fromStdString(path), bytes.data(), static_cast<int32_t>(bytes.size()), reason);
    }

    testsupport::TempDir dir;
    std::string shared, nobodys, plain, precious;
    const std::vector<uint8_t> earlier = {'k', 'e', 'e', 'p'};
    static inline const std::vector<uint8_t> bytes = testsupport::patternBytes(4000, 44);
};

TEST_F(ResultFileAsRoot, LinksAreFollowedOnlyWhereTheKernelsStickyRuleWould)
{
    const QString refusedLink = " is a symbolic link of another user in a folder anyone may write to; it is not followed.";
    struct Row {
        const char* name;
        std::function<std::string()> setUp;  // returns the path to save to
        QString reason;                      // empty: written through to precious
    };
    const Row rows[] = {
        {"another user's link in a shared folder",
         [&] {
             link(precious, shared + "/evil", kNobody);
             return shared + "/evil";
         },
         QString::fromStdString(shared + "/evil") + refusedLink},
        {"our own link in a shared folder", [&] {
             link(precious, shared + "/mine", 0);
             return shared + "/mine";
         },
         ""},
        {"the folder owner's link in a shared folder", [&] {
             link(precious, nobodys + "/theirs", kNobody);
             return nobodys + "/theirs";
         },
         ""},
        {"another user's link in a folder that is not shared", [&] {
             link(precious, plain + "/theirs", kNobody);
             return plain + "/theirs";
         },
         ""},
        {"our link to another user's link",
         [&] {
             link(precious, shared + "/second", kNobody);
             link(shared + "/second", plain + "/first", 0);
             return plain + "/first";
         },
         QString::fromStdString(shared + "/second") + refusedLink},
        {"another user's link as a folder on the way",
         [&] {
             link(dir.path(), shared + "/folder", kNobody);
             return shared + "/folder/precious";
         },
         QString::fromStdString(shared + "/folder") + refusedLink},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(testsupport::writeAll(precious, earlier));
        const std::string path = row.setUp();
        QString reason;
        EXPECT_EQ(save(path, &reason), row.reason.isEmpty()) << reason.toStdString();
        EXPECT_EQ(reason, row.reason);
        EXPECT_EQ(testsupport::readAll(precious), row.reason.isEmpty() ? bytes : earlier);
        struct stat st;
        if (row.reason.isEmpty()) {
            EXPECT_EQ(::lstat(path.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
        }
    }
}

TEST_F(ResultFileAsRoot, LoopsAndTargetsThatAreNoFileAreRefusedUntouched)
{
    const std::string fifo = plain + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string device = plain + "/null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    link(plain + "/b", plain + "/a", 0);
    link(plain + "/a", plain + "/b", 0);
    for (int i = 0; i < 41; ++i)  // one more link than the kernel follows, each to the next
        link(plain + "/chain" + std::to_string(i + 1), plain + "/chain" + std::to_string(i), 0);
    ASSERT_TRUE(testsupport::writeAll(plain + "/chain41", earlier));
    link(fifo, plain + "/to-fifo", 0);
    link(device, plain + "/to-device", 0);
    link(dir.path(), plain + "/to-folder", 0);

    const auto loop = [](const std::string& path) {
        return QString::fromStdString(path) + " leads through too many symbolic links, or a loop of them.";
    };
    const auto noFile = [](const std::string& path) {
        return QString::fromStdString(path) + " is not a regular file.";
    };
    const struct {
        std::string path;
        QString reason;
    } rows[] = {
        {plain + "/a", loop(plain + "/a")},
        {plain + "/chain0", loop(plain + "/chain0")},
        {fifo, noFile(fifo)},
        {plain + "/to-fifo", noFile(plain + "/to-fifo")},
        {plain + "/to-device", noFile(plain + "/to-device")},
        {plain + "/to-folder", noFile(plain + "/to-folder")},
        {plain + "/", noFile(plain + "/")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        QString reason;
        EXPECT_FALSE(save(row.path, &reason));  // a FIFO opened for writing would hang here
        EXPECT_EQ(reason, row.reason);
    }
    struct stat st;
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::stat(device.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(testsupport::readAll(plain + "/chain41"), earlier);
    EXPECT_EQ(strays(plain, {"chain41"}), QStringList());
    EXPECT_EQ(strays(dir.path(), {"precious"}), QStringList());

    // Forty links are as many as the kernel follows, and still lead to the file.
    QString reason;
    EXPECT_TRUE(save(plain + "/chain1", &reason)) << reason.toStdString();
    EXPECT_EQ(testsupport::readAll(plain + "/chain41"), bytes);
}

TEST_F(ResultFileAsRoot, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    const struct {
        uid_t owner;
        gid_t group;
        mode_t mode;
    } rows[] = {{kNobody, kNogroup, 0644}, {kNobody, 0, 0460}, {0, kNogroup, 0600}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        const std::string path = plain + "/game.sav";
        ASSERT_TRUE(testsupport::writeAll(path, earlier));
        ASSERT_EQ(::chown(path.c_str(), row.owner, row.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
        QString reason;
        EXPECT_TRUE(save(path, &reason)) << reason.toStdString();
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, row.owner);
        EXPECT_EQ(st.st_gid, row.group);
        EXPECT_EQ(st.st_mode & 07777, row.mode);
        EXPECT_EQ(testsupport::readAll(path), bytes);
        ::unlink(path.c_str());
    }
}

} // namespace
