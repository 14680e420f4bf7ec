// Faults that strike a job from outside: the reader's volume going or being replaced, a command
// write cut short, a target that cannot or must not be written, a second program, a cancel. Each
// ends as a failed job with a line that says why, and loses nothing: no earlier file replaced, no
// result file left, nothing sent to any volume but the reader's.
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "device/device_link.h"
#include "devsim/flash_nrom.h"
#include "devsim/nrom.h"
#include "devsim/sim_clock.h"
#include "support/job_fixture.h"
#include "test_scripts.h"
#include "platform/volume_lock.h"
#include "script/script_process.h"
#include "support/mounted_reader.h"

namespace {

// The virtual reader with a hook on every read of its data window and on command writes.
class FaultyReader : public devsim::VirtualReader {
public:
    using devsim::VirtualReader::VirtualReader;

    std::function<void(int reads)> onWindowRead;
    std::function<void()> onCommandWrite;
    uint32_t cutCommandWritesBy = 0;

    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        if (name == device::kDataWindow && onWindowRead)
            onWindowRead(++windowReads_);
        return VirtualReader::readAt(name, offset, destination, count);
    }

    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override
    {
        if (name == device::kCommandFile && onCommandWrite)
            onCommandWrite();
        // A full or failing drive takes the first part of a long write only.
        const uint32_t taken = count > 512 && count > cutCommandWritesBy ? count - cutCommandWritesBy : count;
        return VirtualReader::writeAt(name, offset, source, taken);
    }

private:
    int windowReads_ = 0;
};

class JobFaults : public JobFixture {
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        faulty = std::make_shared<FaultyReader>();
        prg = testsupport::patternBytes(32768, 31);
        chr = testsupport::patternBytes(8192, 32);
        faulty->insert(std::make_unique<devsim::NromBoard>(prg, chr, 8192));
        install(faulty);
        thread.operation = code(JobOperation::DumpRom);
        thread.scriptPath = scriptFile("0.nut");
        thread.fileName = QString::fromStdString(target());
        thread.mapper = 0;
        thread.prgSize = 32768;
        thread.chrSize = 8192;
        thread.ramSize = 8192;
        thread.mirroring = code(MirroringMode::Vertical);
    }

    void install(std::shared_ptr<devsim::VirtualReader> at)
    {
        drives.reset();
        drives = std::make_unique<devsim::InstalledDrives>(
            std::vector<platform::Drive>{devsim::InstalledDrives::reader(kLetter, std::move(at))});
    }

    std::string target() const { return dir.file("game.nes"); }

    std::shared_ptr<FaultyReader> faulty;
    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr;
};

TEST_F(JobFaults, EachFaultFailsTheJobWithItsLineAndLosesNothing)
{
    const std::vector<uint8_t> earlier = {'o', 'l', 'd'};
    auto other = std::make_shared<devsim::VirtualReader>();
    struct Row {
        const char* name;
        std::function<void()> setUp;
        QString line;           // the job's last line, or its start when it ends in a reason
        bool earlierFile;       // an earlier target is there and must survive
    };
    const Row rows[] = {
        {"volume replaced mid-dump",
         [&] {
             faulty->onWindowRead = [&](int reads) {
                 if (reads == 3)
                     install(other);  // same letter, another volume
             };
         },
         "The reader was disconnected or replaced during the job; no file was written.", true},
        {"volume gone mid-dump",
         [&] {
             faulty->onWindowRead = [&](int reads) {
                 if (reads == 3) {
                     drives.reset();
                     drives = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{});
                 }
             };
         },
         "The reader was disconnected or replaced during the job; no file was written.", true},
        {"cancel mid-dump",
         [&] {
             faulty->onWindowRead = [&](int reads) {
                 if (reads == 3)
                     thread.canceled();
             };
         },
         "The job was cancelled; no file was written.", true},
        {"read-only target",
         [&] { ::chmod(target().c_str(), 0444); },
         "Save file error. " + QString::fromStdString(target()) + " is read-only.", true},
        {"read-only folder",
         [&] {
             const std::string folder = dir.makeDir("locked");
             ::chmod(folder.c_str(), 0555);
             thread.fileName = QString::fromStdString(folder + "/game.nes");
         },
         "Save file error. The folder " + QString::fromStdString(dir.file("locked")) + " is not writable.", true},
        {"FIFO target",
         [&] {
             ::unlink(target().c_str());
             ::mkfifo(target().c_str(), 0644);
         },
         "Save file error. " + QString::fromStdString(target()) + " is not a regular file.", false},
        {"FIFO image",
         [&] {
             thread.operation = code(JobOperation::FlashRom);
             ::mkfifo(dir.file("fifo.nes").c_str(), 0644);
             thread.fileName = QString::fromStdString(dir.file("fifo.nes"));
         },
         "Load file failed. " + QString::fromStdString(dir.file("fifo.nes")) + " is not a regular file.", true},
        {"image larger than any cartridge",
         [&] {
             thread.operation = code(JobOperation::FlashRom);
             const std::string big = dir.file("big.nes");
             const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0644);
             EXPECT_EQ(::ftruncate(fd, off_t{2} << 30), 0);  // sparse: nothing is really written
             ::close(fd);
             thread.fileName = QString::fromStdString(big);
         },
         "Load file failed. " + QString::fromStdString(dir.file("big.nes"))
             + " is larger than any image or save a cartridge holds.",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        other->clearCommandLog();
        testsupport::writeAll(target(), earlier);
        row.setUp();
        EXPECT_EQ(runJob(), 0);
        faulty->onWindowRead = nullptr;
        ASSERT_FALSE(lines.isEmpty());
        if (!row.line.isEmpty()) {
            EXPECT_EQ(lines.back(), row.line);
        }
        if (row.earlierFile) {
            EXPECT_EQ(testsupport::readAll(target()), earlier);
        }
        EXPECT_TRUE(other->commandWrites().empty());
        // Nothing half-written beside the target.
        EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList({"game.nes.*"}, QDir::Files), QStringList());
        ::chmod(target().c_str(), 0644);
        ::unlink(target().c_str());
    }
}

TEST_F(JobFaults, ACommandWriteCutShortFailsTheWrite)
{
    thread.operation = code(JobOperation::WriteRam);
    thread.fileName = QString::fromStdString(dir.file("in.sav"));
    testsupport::writeAll(dir.file("in.sav"), testsupport::patternBytes(8192, 5));
    faulty->cutCommandWritesBy = 512;
    EXPECT_EQ(runJob(), 0);
    EXPECT_TRUE(lines.join('\n').contains("the device write failed")) << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.contains("SRAM write finish.") && lines.contains(">Success!"));
}

TEST_F(JobFaults, AFullDiskFailsTheSaveAndKeepsTheEarlierFile)
{
    const std::vector<uint8_t> earlier(100, 'o');
    testsupport::writeAll(target(), earlier);
    // A file-size limit stands in for a full disk: writes past it fail with EFBIG.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = runJob();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, 0);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.back().startsWith("Save file error. ")) << lines.back().toStdString();
    EXPECT_EQ(testsupport::readAll(target()), earlier);
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files), QStringList{"game.nes"});
}

TEST_F(JobFaults, ASymbolicLinkIsWrittenThroughAndStaysALink)
{
    const std::string real = dir.file("real.nes");
    testsupport::writeAll(real, {'o', 'l', 'd'});
    ASSERT_EQ(::symlink(real.c_str(), target().c_str()), 0);
    ASSERT_EQ(runJob(), 1);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(target())).isSymLink());
    EXPECT_EQ(testsupport::readAll(real).size(), 16u + 32768 + 8192);
}

TEST_F(JobFaults, NewFilesFollowTheUmaskAndOldOnesKeepTheirMode)
{
    const mode_t oldMask = ::umask(027);
    ASSERT_EQ(runJob(), 1);
    struct stat st;
    ASSERT_EQ(::stat(target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ::chmod(target().c_str(), 0604);
    ASSERT_EQ(runJob(), 1);
    ASSERT_EQ(::stat(target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    ::umask(oldMask);
}

TEST_F(JobFaults, FlashAndSaveWritesCheckTheBytesTheScriptMoved)
{
    const std::vector<uint8_t> image = testsupport::inesImage(prg, chr, 0x01);
    testsupport::writeAll(dir.file("in.nes"), image);
    testsupport::writeAll(dir.file("in.sav"), testsupport::patternBytes(8192, 5));
    auto script = [this](const char* text) {
        testsupport::writeAll(dir.file("short.nut"), std::vector<uint8_t>(text, text + strlen(text)));
        return QString::fromStdString(dir.file("short.nut"));
    };
    struct Row {
        JobOperation operation;
        const char* file;
        const char* script;
        QString line;
    };
    const Row rows[] = {
        {JobOperation::FlashRom, "in.nes",
         "function cpu_erase(d, s, u) {}\nfunction ppu_erase(d, s, u) {}\n"
         "function cpu_flash(d, s, u) { prg_flash(d, 0x8000, s / 2); }\n"
         "function ppu_flash(d, s, u) { chr_flash(d, 0, s); }",
         "The script flashed 16384 bytes of PRG, 32768 expected."},
        {JobOperation::FlashRom, "in.nes",
         "function cpu_erase(d, s, u) {}\nfunction ppu_erase(d, s, u) {}\n"
         "function cpu_flash(d, s, u) { prg_flash(d, 0x8000, s); }\nfunction ppu_flash(d, s, u) {}",
         "The script flashed 0 bytes of CHR, 8192 expected."},
        {JobOperation::WriteRam, "in.sav", "function ram_dump(d, s, u) { ram_read_write(d, 0x6000, 100); }",
         "The script wrote 100 bytes of save RAM, 8192 expected."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line.toStdString());
        // The flash board reads erased at once, so the erase waits pass.
        faulty->insert(std::make_unique<devsim::FlashNromBoard>(std::make_shared<devsim::ManualClock>()));
        thread.operation = code(row.operation);
        thread.fileName = QString::fromStdString(dir.file(row.file));
        thread.scriptPath = script(row.script);
        EXPECT_EQ(runJob(), 0);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.back(), row.line);
    }
}

// A reader on a file system is reached from the script's own process: its device accesses there
// are signs of life, the job's cancel stops it there, and the fault it ran into comes back to the
// job.
TEST_F(JobFaults, TheScriptProcessReachesAReaderOnAFileSystemItself)
{
    testsupport::MountedReader mounted;
    MOUNT_OR_SKIP(mounted, faulty, dir.file("mnt"));
    drives.reset();
    drives = std::make_unique<devsim::InstalledDrives>(
        std::vector<platform::Drive>{devsim::InstalledDrives::folder(kLetter, mounted.folder())});

    // Register writes alone, slow ones, for longer than the silence limit.
    constexpr int kWriteMs = 100;
    script::setSilenceLimitMs(3 * kWriteMs);
    faulty->onCommandWrite = [=] { std::this_thread::sleep_for(std::chrono::milliseconds(kWriteMs)); };
    const char* const writesFirst = "function cpu_dump(d, size, crc) {\n"
                                    "    for (local i = 0; i < 8; i++) cpu_write(d, 0x8000, 0);\n"
                                    "    cpu_read(d, 0x8000, size);\n}\n"
                                    "function ppu_dump(d, size, crc) { ppu_read(d, 0, size); }\n";
    testsupport::writeAll(dir.file("writes.nut"), std::vector<uint8_t>(writesFirst, writesFirst + strlen(writesFirst)));
    thread.scriptPath = QString::fromStdString(dir.file("writes.nut"));
    EXPECT_EQ(runJob(), 1) << lines.join('\n').toStdString();
    std::vector<uint8_t> dumped = testsupport::readAll(target());
    dumped.erase(dumped.begin(), dumped.begin() + std::min<size_t>(16, dumped.size()));
    std::vector<uint8_t> expected = prg;
    expected.insert(expected.end(), chr.begin(), chr.end());
    EXPECT_TRUE(sameBytes(dumped, expected));
    faulty->onCommandWrite = nullptr;
    ::unlink(target().c_str());

    // A flash whose erases outlast the silence limit: the wait's polls, a second apart, keep it.
    constexpr int kSilenceMs = 1500;
    script::setSilenceLimitMs(kSilenceMs);
    auto flashBoard = std::make_unique<devsim::FlashNromBoard>(devsim::steadyClock(), 2 * kSilenceMs);
    devsim::FlashNromBoard& flash = *flashBoard;
    faulty->insert(std::move(flashBoard));
    const std::vector<uint8_t> image = testsupport::inesImage(prg, chr, 0x01);
    testsupport::writeAll(dir.file("in.nes"), image);
    thread.operation = code(JobOperation::FlashRom);
    thread.fileName = QString::fromStdString(dir.file("in.nes"));
    thread.scriptPath = scriptFile("flash_nrom.nut");
    EXPECT_EQ(runJob(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(flash.prgChip().contents(), prg);
    EXPECT_EQ(flash.chrChip().contents(), chr);
    script::setSilenceLimitMs(script::kDefaultSilenceLimitMs);

    // Cancelled while the script waits for a read: the next access is refused in the child.
    faulty->insert(std::make_unique<devsim::NromBoard>(prg, chr, 8192));
    thread.operation = code(JobOperation::DumpRom);
    thread.fileName = QString::fromStdString(target());
    thread.scriptPath = scriptFile("0.nut");
    bool cancelled = false;
    faulty->onWindowRead = [&](int) {
        if (!cancelled) {
            cancelled = true;
            thread.canceled();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    };
    EXPECT_EQ(runJob(), 0);
    faulty->onWindowRead = nullptr;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.back(), "The job was cancelled; no file was written.");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(target())));
}

// A reader that stops answering in the middle of a dump, as a hung USB reader does, or a mounted
// reader whose server stopped: the script's process waits in its read for ever. The job ends all
// the same, after the silence limit or at once after a cancel, names the reader and not the script,
// and does not wait for the read.
TEST_F(JobFaults, AReaderThatStopsAnsweringIsNamedAndNotWaitedFor)
{
    testsupport::MountedReader mounted;
    MOUNT_OR_SKIP(mounted, faulty, dir.file("mnt"));
    drives.reset();
    drives = std::make_unique<devsim::InstalledDrives>(
        std::vector<platform::Drive>{devsim::InstalledDrives::folder(kLetter, mounted.folder())});
    const QString stopped = "The reader stopped answering; unplug it and plug it in again, then press Info.";

    struct Row {
        const char* name;
        int silenceMs;
        bool cancel;
        QString lastLine;
    };
    const Row rows[] = {
        {"silence limit", 500, false, stopped},
        {"cancel", script::kDefaultSilenceLimitMs, true, "The job was cancelled; no file was written."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        script::setSilenceLimitMs(row.silenceMs);
        faulty->setDataWindowStalled(true);
        const auto began = std::chrono::steady_clock::now();
        start();
        if (row.cancel) {
            while (faulty->stalledReads() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            thread.canceled();
        }
        EXPECT_EQ(finish(), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
        faulty->setDataWindowStalled(false);
        // The kernel told the reader's server that the killed read was given up; libfuse keeps
        // that notice until the next request comes, which must come before the unmount.
        EXPECT_FALSE(testsupport::readAll(mounted.folder() + "/VKBRIDGE.DMP").empty());
        EXPECT_TRUE(lines.contains(stopped)) << lines.join('\n').toStdString();
        for (const QString& line : lines)
            EXPECT_FALSE(line.startsWith("The script") || line.startsWith("dump core script error")) << line.toStdString();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.back(), row.lastLine);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(target())));
    }
    script::setSilenceLimitMs(script::kDefaultSilenceLimitMs);
}

// A second program holds the reader: the job does not start.
TEST_F(JobFaults, AReaderHeldByAnotherProgramIsBusy)
{
    // The hold is taken on the reader's own folder, so the reader here is a folder with the device's files.
    const std::string root = dir.makeDir("reader");
    testsupport::writeAll(root + "/VKBRIDGE.DMP", std::vector<uint8_t>(0x8800, 0));
    testsupport::writeAll(root + "/DUMP.ROM", std::vector<uint8_t>(0x10000, 0));
    drives.reset();
    const platform::Drive folder = devsim::InstalledDrives::folder(kLetter, root);
    drives = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{folder});
    int otherProgram = -1;
    ASSERT_EQ(platform::lockVolume(folder, &otherProgram), platform::VolumeLockResult::Held);
    EXPECT_EQ(runJob(), 0);
    EXPECT_EQ(lines, QStringList{"The reader is busy with another program; try again when its job has ended."});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(root + "/CMD.CMD")));
    platform::unlockVolume(otherProgram);

    // Once it lets go, the job gets as far as the reader lets it.
    runJob();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(root + "/CMD.CMD")));
}

} // namespace
