// What a cancelled job says: the phase lines up to the cancel, then one line that it was
// cancelled, and nothing of the script engine's error report; a script's own error still shows
// the engine's report.
#include <functional>

#include <QFileInfo>

#include "device/device_link.h"
#include "devsim/flash_nrom.h"
#include "devsim/nrom.h"
#include "devsim/sim_clock.h"
#include "support/job_fixture.h"
#include "test_scripts.h"

namespace {

// The virtual reader with a hook on every read of its data window.
class HookedReader : public devsim::VirtualReader {
public:
    std::function<void()> onWindowRead;

    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        if (name == device::kDataWindow && onWindowRead)
            onWindowRead();
        return VirtualReader::readAt(name, offset, destination, count);
    }
};

const char* const kReport = "\nAN ERROR HAS OCCURED";
const QString kNoFile = "The job was cancelled; no file was written.";
const QString kPartly = "The job was cancelled; the cartridge holds only part of the data.";

class CancelLines : public JobFixture {
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        hooked = std::make_shared<HookedReader>();
        drives.reset();
        drives = std::make_unique<devsim::InstalledDrives>(
            std::vector<platform::Drive>{devsim::InstalledDrives::reader(kLetter, hooked)});
    }

    std::shared_ptr<HookedReader> hooked;
};

TEST_F(CancelLines, ACancelSaysSoOnceAndAScriptErrorKeepsItsReport)
{
    const std::vector<uint8_t> prg = testsupport::patternBytes(32768, 41);
    const std::vector<uint8_t> chr = testsupport::patternBytes(8192, 42);
    testsupport::writeAll(dir.file("in.nes"), testsupport::inesImage(prg, chr, 0x01));
    // A script that keeps running after the cancel, away from the reader, until it is stopped.
    const std::string deaf = "function cpu_dump(d, size, crc) { cpu_read(d, 0x8000, 0x2000); while (true) {} }\n";
    testsupport::writeAll(dir.file("deaf.nut"), std::vector<uint8_t>(deaf.begin(), deaf.end()));
    // A script's own error: a call of a function that nobody defined.
    const std::string broken = "function cpu_dump(d, size, crc) { no_such_function(d); }\n"
                               "function ppu_dump(d, size, crc) { ppu_read(d, 0, size); }\n";
    testsupport::writeAll(dir.file("broken.nut"), std::vector<uint8_t>(broken.begin(), broken.end()));

    struct Row {
        const char* name;
        JobOperation operation;
        QString script;
        std::string file;
        bool flashBoard;
        int cancelAtRead;      // 0: no cancel
        QStringList lines;     // the job's lines; with a report, those around it
        bool report;           // the engine's report follows the first line
    };
    const Row rows[] = {
        {"dump cancelled mid-PRG", JobOperation::DumpRom, scriptFile("switching_nrom.nut"), "game.nes", false, 2,
         {"Start dump PRG...", kNoFile}, false},
        // The first window read is the erase wait's first poll; the chip erases for a minute.
        {"flash cancelled during the erase wait", JobOperation::FlashRom, scriptFile("flash_nrom.nut"), "in.nes",
         true, 1, {"Start erase PRG...", kPartly}, false},
        {"dump whose script runs on after the cancel", JobOperation::DumpRom,
         QString::fromStdString(dir.file("deaf.nut")), "game.nes", false, 1, {"Start dump PRG...", kNoFile}, false},
        {"save-RAM read cancelled", JobOperation::ReadRam, scriptFile("switching_nrom.nut"), "game.sav", false, 2,
         {"Start read SRAM...", kNoFile}, false},
        {"script error, no cancel", JobOperation::DumpRom, QString::fromStdString(dir.file("broken.nut")), "game.nes",
         false, 0,
         {"Start dump PRG...", "Dump PRG finish.", "Start dump CHR...", "Dump CHR finish."},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.flashBoard)
            hooked->insert(std::make_unique<devsim::FlashNromBoard>(std::make_shared<devsim::ManualClock>(), 60000));
        else
            hooked->insert(std::make_unique<devsim::NromBoard>(prg, chr, 8192));
        setJob(row.operation, row.script, row.file, 0, prg.size(), chr.size(), 8192, MirroringMode::Vertical);
        int reads = 0;
        hooked->onWindowRead = [&] {
            if (++reads == row.cancelAtRead)
                thread.canceled();
        };
        EXPECT_EQ(runJob(), 0);
        hooked->onWindowRead = nullptr;
        const std::string log = lines.join('|').toStdString();
        if (row.report) {
            ASSERT_GT(lines.size(), row.lines.size());
            EXPECT_EQ(lines.first(), row.lines.first()) << log;
            EXPECT_TRUE(lines[1].startsWith(
                QString(kReport) + " [the index 'no_such_function' does not exist]"))
                << log;
            EXPECT_EQ(lines.mid(lines.size() - (row.lines.size() - 1)), row.lines.mid(1)) << log;
            EXPECT_EQ(lines.join('|').count(kReport), 1) << log;
        } else {
            EXPECT_EQ(lines, row.lines);
        }
        if (row.operation != JobOperation::FlashRom) {
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file(row.file)))) << log;
        }
    }
}

} // namespace
