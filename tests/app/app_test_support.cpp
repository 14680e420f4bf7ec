#include "app_test_support.h"

#include <chrono>
#include <thread>

#include <strings.h>
#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#endif

#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "app/console.h"
#include "app/main_tab.h"
#include "device/device_link.h"
#include "devsim/nrom.h"
#include "support/crc_forge.h"
#include "support/temp_dir.h"

namespace apptest {

QStringList consoleLines(const Console* console)
{
    // "<hr><br>" arrives as three blocks: an empty one, the rule, and one holding the line break.
    QStringList lines;
    bool afterRule = false;
    for (QTextBlock block = console->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            lines << QStringLiteral("<hr>");
            afterRule = true;
            continue;
        }
        if (!(afterRule && block.text() == QString(QChar::LineSeparator)))
            lines << block.text();
        afterRule = false;
    }
    return lines;
}

#ifndef _WIN32
namespace {

// Each suite in a mount namespace of its own, entered before any thread starts: the mounts that
// other tests make meanwhile would show up in the FC tab's console as readers coming and going.
// Without the right to do so (not root) the suite shares the machine's mounts.
const bool ownMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;

} // namespace
#endif

std::vector<uint8_t> bytesWithCrc(size_t size, uint32_t crc, uint32_t seed)
{
    return testsupport::bytesWithCrc32(size, crc, seed);
}

std::vector<uint8_t> prgWithProbeCrc(uint32_t crc)
{
    std::vector<uint8_t> prg = testsupport::patternBytes(0x6000, 7);
    const std::vector<uint8_t> last = bytesWithCrc(0x2000, crc, 9);
    prg.insert(prg.end(), last.begin(), last.end());
    return prg;
}

FadingReader::FadingReader(std::shared_ptr<devsim::VirtualReader> reader, int windowReads, int delayMs)
    : reader_(std::move(reader)), windowReadsLeft_(windowReads), delayMs_(delayMs)
{
}

bool FadingReader::hasFile(const std::string& name) const
{
    return reader_->hasFile(name);
}

int64_t FadingReader::readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count)
{
    const int64_t got = reader_->readAt(name, offset, destination, count);
    if (strcasecmp(name.c_str(), device::kDataWindow) != 0)
        return got;
    if (delayMs_ > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
    return windowReadsLeft_-- <= 0 ? got / 2 : got;
}

bool FadingReader::beginWrite(const std::string& name)
{
    return reader_->beginWrite(name);
}

int64_t FadingReader::writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count)
{
    return reader_->writeAt(name, offset, source, count);
}

void FadingReader::endWrite(const std::string& name, uint64_t length)
{
    reader_->endWrite(name, length);
}

DriveF::DriveF(std::shared_ptr<platform::VirtualVolume> volume)
{
    device::resetLinkState();
    platform::Drive drive;
    drive.letter = 'F';
    drive.type = platform::DriveType::Removable;
    drive.volume = std::move(volume);
    drives_ = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{drive});
}

DriveF::DriveF()
{
    device::resetLinkState();
    drives_ = std::make_unique<devsim::InstalledDrives>(std::vector<platform::Drive>{});
}

DriveF::~DriveF()
{
    drives_.reset();
    device::resetLinkState();
}

bool pressInfo(MainTab& tab, int timeoutMs)
{
    tab.infoButton->click();
    return QTest::qWaitFor([&tab] { return !tab.jobRunning(); }, timeoutMs);
}

std::shared_ptr<devsim::VirtualReader> nromReader(std::vector<uint8_t> prg, std::vector<uint8_t> chr, size_t workRam)
{
    return std::make_shared<devsim::VirtualReader>(
        std::make_unique<devsim::NromBoard>(std::move(prg), std::move(chr), workRam));
}

} // namespace apptest
