// What the app tests share: a virtual reader on a drive letter, cartridges with a chosen probe
// CRC, and the console read back line by line.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "devsim/board.h"
#include "devsim/virtual_reader.h"

class Console;
class MainTab;

namespace apptest {

// The console's paragraphs as the user reads them; a horizontal rule shows as "<hr>".
QStringList consoleLines(const Console* console);

// Bytes whose CRC-32 is crc: seed-dependent filler with the last four bytes chosen to hit it.
std::vector<uint8_t> bytesWithCrc(size_t size, uint32_t crc, uint32_t seed = 1);
// 32 KB of NROM PRG whose CPU $E000-$FFFF has the given CRC-32.
std::vector<uint8_t> prgWithProbeCrc(uint32_t crc);

// A cartridge that reads differently every time: a worn contact.
class FlickeringBoard : public devsim::Board {
public:
    // Each further pass over the 8 KB window reads one higher.
    uint8_t cpuRead(uint16_t address) override { return static_cast<uint8_t>(address + reads_++ / 8192); }
    void cpuWrite(uint16_t, uint8_t) override {}
    uint8_t ppuRead(uint16_t) override { return 0; }
    void ppuWrite(uint16_t, uint8_t) override {}

private:
    uint32_t reads_ = 0;
};

// A reader whose data window stops answering after a number of whole reads, and whose window
// reads each take delayMs.
class FadingReader : public platform::VirtualVolume {
public:
    FadingReader(std::shared_ptr<devsim::VirtualReader> reader, int windowReads, int delayMs = 0);

    bool hasFile(const std::string& name) const override;
    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override;
    bool beginWrite(const std::string& name) override;
    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override;
    void endWrite(const std::string& name, uint64_t length) override;

private:
    std::shared_ptr<devsim::VirtualReader> reader_;
    int windowReadsLeft_;
    int delayMs_;
};

// A reader (or any volume) at drive F for as long as it lives, with the device link's state
// cleared before and after.
class DriveF {
public:
    explicit DriveF(std::shared_ptr<platform::VirtualVolume> volume);
    // No drive at all.
    DriveF();
    ~DriveF();
    DriveF(const DriveF&) = delete;
    DriveF& operator=(const DriveF&) = delete;

private:
    std::unique_ptr<devsim::InstalledDrives> drives_;
};

// Answers the next question box with reply from inside its own event loop, and keeps what it
// looked like. Stops looking when it goes.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton reply)
    {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this, reply] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                poll_.stop();
                shown = true;
                text = box->text();
                defaultButton = box->standardButton(box->defaultButton());
                escapeButton = box->standardButton(qobject_cast<QAbstractButton*>(box->escapeButton()));
                box->button(reply)->click();
                return;
            }
        });
        poll_.start();
    }

    bool shown = false;
    QString text;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;

private:
    QTimer poll_;
};

// Presses "Info" and waits, with the event loop running, for it to end: it runs on a thread of
// its own. false when it did not end within the time.
bool pressInfo(MainTab& tab, int timeoutMs = 30000);

// A reader with an NROM cartridge of the given PRG (16 or 32 KB) and CHR.
std::shared_ptr<devsim::VirtualReader> nromReader(std::vector<uint8_t> prg, std::vector<uint8_t> chr = {},
                                                  size_t workRam = 0);

} // namespace apptest
