// Dump and save-RAM jobs end to end on the virtual reader, and how the worker fails.
#include <algorithm>
#include <functional>

#include <QDir>
#include <QFileInfo>


#include "cartdb/crc32.h"
#include "devsim/nrom.h"
#include "support/job_fixture.h"
#include "test_scripts.h"

namespace {

class DumpJob : public JobFixture {
protected:
    void insertNrom(size_t chrSize, size_t workRam = 0)
    {
        prg = testsupport::patternBytes(32768, 7);
        chr = testsupport::patternBytes(chrSize, 8);
        auto board = std::make_unique<devsim::NromBoard>(prg, chr, workRam);
        nrom = board.get();
        reader->insert(std::move(board));
    }

    void setDump(int32_t chrSize)
    {
        thread.operation = code(JobOperation::DumpRom);
        thread.scriptPath = scriptFile("0.nut");
        thread.fileName = QString::fromStdString(dir.file("game.nes"));
        thread.mapper = 0;
        thread.prgSize = 32768;
        thread.chrSize = chrSize;
        thread.ramSize = 0;
        thread.mirroring = code(MirroringMode::Vertical);
    }

    static QString hex(uint32_t value) { return QString::number(value, 16); }

    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr;
    devsim::NromBoard* nrom = nullptr;
};

TEST_F(DumpJob, NromDumpIsTheImageItCameFrom)
{
    insertNrom(8192);
    setDump(8192);
    ASSERT_EQ(runJob(), 1);

    std::vector<uint8_t> expected = {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), prg.begin(), prg.end());
    expected.insert(expected.end(), chr.begin(), chr.end());
    EXPECT_EQ(testsupport::readAll(dir.file("game.nes")), expected);
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files), QStringList{"game.nes"});
    EXPECT_TRUE(QFileInfo(QString::fromStdString(dir.file("game.nes"))).permission(QFileDevice::ReadOther));
    EXPECT_EQ(lines, (QStringList{"Start dump PRG...", "Dump PRG finish.", "Start dump CHR...", "Dump CHR finish.",
                                  "PRG CRC: 0x" + hex(crc32(prg.data(), prg.size())),
                                  "CHR CRC: 0x" + hex(crc32(chr.data(), chr.size()))}));
    // Progress starts past the header, never goes back and reaches the whole buffer. The script's
    // process reports it as often as a progress bar needs, not once per read.
    const int length = 16 + 32768 + 8192;
    EXPECT_GE(progress.front().first, 16 + 8192);
    EXPECT_EQ(progress.front().second, length);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end() - 1));
    EXPECT_EQ(progress[progress.size() - 2], std::make_pair(length, length));
}

TEST_F(DumpJob, DumpWithoutChrWritesPrgOnly)
{
    insertNrom(0);
    setDump(0);
    ASSERT_EQ(runJob(), 1);
    EXPECT_EQ(testsupport::readAll(dir.file("game.nes")).size(), 16u + 32768);
    EXPECT_EQ(lines.mid(2), (QStringList{"PRG CRC: 0x" + hex(crc32(prg.data(), prg.size())), "CHR CRC: 0x0"}));
}

TEST_F(DumpJob, SaveRamReadThenWriteRoundTrips)
{
    insertNrom(8192, 8192);
    const std::vector<uint8_t> save = testsupport::patternBytes(8192, 9);
    nrom->workRam().bytes() = save;
    thread.operation = code(JobOperation::ReadRam);
    thread.scriptPath = scriptFile("0.nut");
    thread.fileName = QString::fromStdString(dir.file("game.sav"));
    thread.ramSize = 8192;
    ASSERT_EQ(runJob(), 1);
    EXPECT_EQ(testsupport::readAll(dir.file("game.sav")), save);
    EXPECT_EQ(lines, (QStringList{"Start read SRAM...", "SRAM read finish."}));

    // Back in, from a longer file whose first ramSize bytes count.
    std::vector<uint8_t> edited = testsupport::patternBytes(8192 + 100, 10);
    ASSERT_TRUE(testsupport::writeAll(dir.file("edited.sav"), edited));
    thread.operation = code(JobOperation::WriteRam);
    thread.fileName = QString::fromStdString(dir.file("edited.sav"));
    ASSERT_EQ(runJob(), 1);
    edited.resize(8192);
    EXPECT_EQ(nrom->workRam().bytes(), edited);
    EXPECT_EQ(lines, (QStringList{"Start write SRAM...", "SRAM write finish."}));
}

// Every way the worker refuses or fails a job: its line, its result and what happens to the
// target file (an earlier file of that name always survives).
TEST_F(DumpJob, FailureTable)
{
    struct Row {
        const char* name;
        std::function<void()> setUp;
        QString line;  // the worker's last line of its own ("" when only the script host reports)
    };
    auto script = [this](const char* text) {
        const std::string path = dir.file("mapper.nut");
        testsupport::writeAll(path, std::vector<uint8_t>(text, text + strlen(text)));
        return QString::fromStdString(path);
    };
    auto image = [this](std::vector<uint8_t> bytes) {
        testsupport::writeAll(dir.file("in.nes"), bytes);
        thread.fileName = QString::fromStdString(dir.file("in.nes"));
    };
    const Row rows[] = {
        {"no device",
         [this] {
             drives.reset();
             drives = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{});
         },
         "Can not open FC Vedori."},
        {"init fails", [this] { reader->setCommandFileFailing(true); }, "Initialize device error."},
        {"unknown operation", [this] { thread.operation = 7; }, "Unknow operate."},
        {"missing image",
         [this] {
             thread.operation = code(JobOperation::FlashRom);
             thread.fileName = QString::fromStdString(dir.file("absennes"));
         },
         "Load file failed. " + QString::fromStdString(dir.file("absennes")) + " does not exist."},
        {"image under 16 bytes",
         [&] {
             thread.operation = code(JobOperation::FlashRom);
             image({'N', 'E', 'S', 0x1A, 1});
         },
         "ROM file length error."},
        {"image sizes past its end",
         [&] {
             thread.operation = code(JobOperation::FlashRom);
             std::vector<uint8_t> bytes(16 + 16384 + 8191);
             bytes[4] = 1;
             bytes[5] = 1;
             image(bytes);
         },
         "ROM file length error."},
        {"short save file",
         [&] {
             thread.operation = code(JobOperation::WriteRam);
             thread.ramSize = 8192;
             image(std::vector<uint8_t>(4096));
         },
         "The file holds 4096 bytes where the job needs 8192; check the sizes in the settings."},
        {"script error", [&] { thread.scriptPath = script("function cpu_dump(d, s, c) { throw 1; }"); },
         ""},
        {"script reads half the PRG",
         [&] {
             thread.scriptPath = script("function cpu_dump(d, s, c) { cpu_read(d, 0x8000, s / 2); }\n"
                                          "function ppu_dump(d, s, c) { ppu_read(d, 0, s); }");
         },
         "The script read 16384 bytes of PRG, 32768 expected; no file written."},
        {"script skips the CHR",
         [&] {
             thread.scriptPath = script("function cpu_dump(d, s, c) { cpu_read(d, 0x8000, s); }\n"
                                          "function ppu_dump(d, s, c) {}");
         },
         "The script read 0 bytes of CHR, 8192 expected; no file written."},
        {"short save-RAM read",
         [&] {
             thread.operation = code(JobOperation::ReadRam);
             thread.ramSize = 8192;
             thread.scriptPath = script("function ram_dump(d, s, u) { ram_read_write(d, 0x6000, 100); }");
         },
         "The script read 100 bytes of save RAM, 8192 expected; no file written."},
        {"target folder missing",
         [this] { thread.fileName = QString::fromStdString(dir.file("none/game.nes")); },
         // Named as the system names it.
         "Save file error. The folder " + QDir::toNativeSeparators(QString::fromStdString(dir.file("none")))
             + " does not exist."},
    };
    const std::vector<uint8_t> earlier = {'o', 'l', 'd'};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        insertNrom(8192, 8192);
        setDump(8192);
        testsupport::writeAll(dir.file("game.nes"), earlier);
        row.setUp();
        EXPECT_EQ(runJob(), 0);
        if (!row.line.isEmpty()) {
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.back(), row.line);
        }
        // A target that cannot be written is refused before the dump: no failed dump logs CRCs.
        EXPECT_FALSE(lines.join('\n').contains("CRC: 0x"));
        EXPECT_EQ(testsupport::readAll(dir.file("game.nes")), earlier);
    }
}

} // namespace
