// Flash jobs end to end on the virtual flash NROM: the image lands in both chips under the
// device's own payload key, and a cancel during an erase stops the job before any programming.
#include <algorithm>
#include <iterator>

#include <QElapsedTimer>
#include <QThread>

#include "device/command_sector.h"
#include "devsim/flash_nrom.h"
#include "formats/ines_header.h"
#include "support/job_fixture.h"
#include "test_scripts.h"

namespace {

const devsim::DeviceKey kKey = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};

class FlashJob : public JobFixture {
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        reader = std::make_shared<devsim::VirtualReader>(nullptr, kKey);
        drives.reset();
        drives = std::make_unique<devsim::InstalledDrives>(
            std::vector<platform::Drive>{devsim::InstalledDrives::reader(kLetter, reader)});
        prg = testsupport::patternBytes(32768, 21);
        chr = testsupport::patternBytes(8192, 22);
        testsupport::writeAll(dir.file("game.nes"), testsupport::inesImage(prg, chr, 0x01));
        thread.operation = code(JobOperation::FlashRom);
        thread.fileName = QString::fromStdString(dir.file("game.nes"));
        thread.scriptPath = scriptFile("flash_nrom.nut");
        thread.prgSize = 16384;  // the settings box's values give way to the header's
        thread.chrSize = 0;
    }

    devsim::FlashNromBoard& insertFlash(std::shared_ptr<devsim::SimClock> clock, uint64_t eraseMs)
    {
        auto board = std::make_unique<devsim::FlashNromBoard>(std::move(clock), eraseMs);
        devsim::FlashNromBoard& flash = *board;
        std::fill(flash.prgChip().contents().begin(), flash.prgChip().contents().end(), 0x00);
        reader->insert(std::move(board));
        return flash;
    }

    size_t programCommands() const
    {
        size_t count = 0;
        for (const auto& command : reader->commandLog())
            if (command.code == static_cast<uint16_t>(sector::Code::PrgFlashProgram) ||
                command.code == static_cast<uint16_t>(sector::Code::ChrFlashProgram))
                ++count;
        return count;
    }

    // Until the erase command is in: a fault before it would stop the command itself.
    void waitForTheErase()
    {
        for (;;) {
            for (const auto& command : reader->commandLog())
                if (command.code == static_cast<uint16_t>(sector::Code::CpuFlashWrite))
                    return;
            QThread::msleep(5);
        }
    }

    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr;
};

TEST_F(FlashJob, ImageLandsInBothChips)
{
    devsim::FlashNromBoard& flash = insertFlash(std::make_shared<devsim::ManualClock>(), 0);
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(runJob(), 1);
    EXPECT_GE(timer.elapsed(), 2000);  // one wait of at least a second per erase
    EXPECT_EQ(flash.prgChip().contents(), prg);
    EXPECT_EQ(flash.chrChip().contents(), chr);
    EXPECT_EQ(lines, (QStringList{"Start erase PRG...", "Erase PRG finish.", "Start erase CHR...", "Erase CHR finish.",
                                  "Start flash PRG...", "Flash PRG finish.", "Start flash CHR...", "Flash CHR finish."}));
    EXPECT_EQ(thread.prgSize, 32768);
    EXPECT_EQ(thread.chrSize, 8192);
    EXPECT_EQ(thread.chrOffset, 16 + 32768 + 8192);
}

// An NES 2.0 image, as a dump with the catalogue's header leaves it: the sizes come from the
// header as for an iNES one, and the bytes after the header are PRG and CHR.
TEST_F(FlashJob, AnNes2ImageLandsAsAnInesOneDoes)
{
    Nes2Fields fields;
    fields.submapper = 0;
    fields.prgNvram = 8192;
    fields.expansion = 1;
    const auto header = buildNes2Header(32768, 8192, 0, 0, true, fields);
    std::vector<uint8_t> image(header.begin(), header.end());
    image.insert(image.end(), prg.begin(), prg.end());
    image.insert(image.end(), chr.begin(), chr.end());
    testsupport::writeAll(dir.file("game.nes"), image);
    devsim::FlashNromBoard& flash = insertFlash(std::make_shared<devsim::ManualClock>(), 0);
    ASSERT_EQ(runJob(), 1);
    EXPECT_EQ(flash.prgChip().contents(), prg);
    EXPECT_EQ(flash.chrChip().contents(), chr);
    EXPECT_EQ(thread.prgSize, 32768);
    EXPECT_EQ(thread.chrSize, 8192);
}

TEST_F(FlashJob, CancelDuringPrgEraseStopsBeforeProgramming)
{
    // The erase never ends on a clock that nobody advances.
    insertFlash(std::make_shared<devsim::ManualClock>(), 60000);
    start();
    waitForTheErase();
    thread.canceled();
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(finish(), 0);
    EXPECT_LT(timer.elapsed(), 2500);  // after the current one-second wait
    EXPECT_EQ(lines, (QStringList{"Start erase PRG...",
                                  "The job was cancelled; the cartridge holds only part of the data."}));
    EXPECT_EQ(programCommands(), 0u);

    // The next job starts with the flag cleared: its erase is still running at the first poll,
    // which would end it at once if the old request were still standing.
    devsim::FlashNromBoard& flash = insertFlash(devsim::steadyClock(), 1500);
    ASSERT_EQ(runJob(), 1);
    EXPECT_EQ(flash.prgChip().contents(), prg);
}

// Each erase wait is busy progress (a maximum of 0) counting its seconds from 0, and the
// programming after it is ordinary progress again.
TEST_F(FlashJob, TheEraseWaitsReportBusyProgressWithTheirSeconds)
{
    insertFlash(devsim::steadyClock(), 1500);  // still erasing at the first poll, done at the second
    ASSERT_EQ(runJob(), 1);
    std::vector<int> waits;  // index into progress of each erase's first report
    for (size_t i = 0; i < progress.size(); ++i)
        if (progress[i] == std::make_pair(0, 0))
            waits.push_back(static_cast<int>(i));
    ASSERT_EQ(waits.size(), 2u) << "one wait for PRG, one for CHR";
    for (int wait : waits) {
        int seconds = 0;
        size_t i = static_cast<size_t>(wait) + 1;
        for (; i < progress.size() && progress[i].second == 0 && progress[i].first != 0; ++i) {
            EXPECT_GT(progress[i].first, seconds);
            seconds = progress[i].first;
        }
        EXPECT_GE(seconds, 1);
        EXPECT_LE(seconds, 3);
    }
    const auto lastWait = std::find_if(progress.rbegin(), progress.rend(), [](auto p) { return p.second == 0; });
    ASSERT_NE(lastWait, progress.rbegin());
    EXPECT_EQ(std::prev(lastWait)->second, thread.length) << "ordinary progress after the wait";
}

// The reader goes away while the chip erases: the wait ends at the next poll instead of never.
TEST_F(FlashJob, AReaderGoneDuringTheEraseEndsTheWait)
{
    insertFlash(std::make_shared<devsim::ManualClock>(), 60000);
    start();
    waitForTheErase();
    drives.reset();
    drives = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{});
    ASSERT_EQ(finish(), 0);
    EXPECT_EQ(lines, (QStringList{"Start erase PRG...", "The reader did not answer during the erase wait.",
                                  "The reader was disconnected or replaced during the job; the cartridge may hold "
                                  "only part of the data."}));
    EXPECT_EQ(programCommands(), 0u);
}

// A flash board whose reader loses its command file at the script's write to $6000.
class VanishingFlash : public devsim::FlashNromBoard {
public:
    explicit VanishingFlash(devsim::VirtualReader& reader)
        : FlashNromBoard(std::make_shared<devsim::ManualClock>()), reader_(reader)
    {
    }
    void cpuWrite(uint16_t address, uint8_t) override
    {
        if (address == 0x6000)
            reader_.setCommandFileFailing(true);
    }

private:
    devsim::VirtualReader& reader_;
};

TEST_F(FlashJob, FailedProgramWriteFailsTheJob)
{
    reader->insert(std::make_unique<VanishingFlash>(*reader));  // erased from the start
    const char text[] = "function cpu_erase(d, s, u) {}\n"
                        "function ppu_erase(d, s, u) {}\n"
                        "function cpu_flash(d, s, u) { cpu_write(d, 0x6000, 0); prg_flash(d, 0x8000, s); }\n"
                        "function ppu_flash(d, s, u) {}\n";
    testsupport::writeAll(dir.file("failing.nut"), std::vector<uint8_t>(text, text + sizeof text - 1));
    thread.scriptPath = QString::fromStdString(dir.file("failing.nut"));
    EXPECT_EQ(runJob(), 0);
    EXPECT_TRUE(lines.contains("Flash PRG finish."));
    EXPECT_TRUE(lines.contains("Flash CHR finish."));
}

} // namespace
