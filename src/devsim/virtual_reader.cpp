#include "devsim/virtual_reader.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "device/blowfish.h"
#include "device/command_sector.h"
#include "device/device_link.h"
#include "devsim/empty_slot.h"

namespace devsim {
namespace {

enum class DeviceFile { None, Command, Status, DataWindow };

DeviceFile fileNamed(const std::string& name)
{
    if (strcasecmp(name.c_str(), device::kCommandFile) == 0)
        return DeviceFile::Command;
    if (strcasecmp(name.c_str(), device::kStatusFile) == 0)
        return DeviceFile::Status;
    if (strcasecmp(name.c_str(), device::kDataWindow) == 0)
        return DeviceFile::DataWindow;
    return DeviceFile::None;
}

constexpr std::array<uint8_t, 16> kIdentity = {'V', 'R', 'E', 'A', 'D', 'E', 'R', 0, 1, 0, 0, 0, 0, 0, 0, 0};

} // namespace

VirtualReader::VirtualReader(std::unique_ptr<Board> board, const DeviceKey& key) : key_(key)
{
    insert(std::move(board));
}

void VirtualReader::insert(std::unique_ptr<Board> board)
{
    std::lock_guard<std::mutex> lock(mutex_);
    board_ = board ? std::move(board) : std::make_unique<EmptySlot>();
    board_->powerOn();
}

void VirtualReader::setCommandLogLimit(size_t commands)
{
    std::lock_guard<std::mutex> lock(mutex_);
    logLimit_ = commands;
    trimCommandLog();
}

std::vector<LoggedCommand> VirtualReader::commandLog() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<LoggedCommand>(log_.begin(), log_.end());
}

void VirtualReader::clearCommandLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
    writes_.clear();
    writtenBytes_ = 0;
}

std::vector<std::vector<uint8_t>> VirtualReader::commandWrites() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<std::vector<uint8_t>>(writes_.begin(), writes_.end());
}

uint64_t VirtualReader::commandsReceived() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void VirtualReader::trimCommandLog()
{
    while (log_.size() > logLimit_)
        log_.pop_front();
    const size_t byteLimit = logLimit_ * sector::kSize;
    while (writes_.size() > 1 && writtenBytes_ > byteLimit) {
        writtenBytes_ -= writes_.front().size();
        writes_.pop_front();
    }
    if (logLimit_ == 0) {
        writes_.clear();
        writtenBytes_ = 0;
    }
}

bool VirtualReader::hasFile(const std::string& name) const
{
    switch (fileNamed(name)) {
    case DeviceFile::Status:
        return !statusMissing_;
    case DeviceFile::Command:
    case DeviceFile::DataWindow:
        return true;
    case DeviceFile::None:
        break;
    }
    return false;
}

uint8_t VirtualReader::busRead(uint32_t address)
{
    // The low 16 KB of the window is the PPU bus, the rest the CPU bus.
    return address < 0x4000 ? board_->ppuRead(static_cast<uint16_t>(address))
                             : board_->cpuRead(static_cast<uint16_t>(address));
}

void VirtualReader::setDataWindowStalled(bool stalled)
{
    {
        std::lock_guard<std::mutex> lock(stallMutex_);
        stalled_ = stalled;
    }
    stallLifted_.notify_all();
}

int VirtualReader::stalledReads() const
{
    std::lock_guard<std::mutex> lock(stallMutex_);
    return stalledReads_;
}

void VirtualReader::waitOutStall()
{
    std::unique_lock<std::mutex> lock(stallMutex_);
    if (!stalled_)
        return;
    ++stalledReads_;
    stallLifted_.wait(lock, [this] { return !stalled_; });
    --stalledReads_;
}

int64_t VirtualReader::readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count)
{
    // Outside the reader's state: the stall holds up this read only.
    if (fileNamed(name) == DeviceFile::DataWindow)
        waitOutStall();
    std::lock_guard<std::mutex> lock(mutex_);
    const DeviceFile file = fileNamed(name);
    if (file == DeviceFile::None || file == DeviceFile::Command || (file == DeviceFile::Status && statusMissing_))
        return -1;
    const uint64_t size = file == DeviceFile::Status ? kStatusFileSize : kDataWindowSize;
    if (offset >= size)
        return 0;
    const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(count, size - offset));
    for (uint32_t i = 0; i < n; ++i) {
        const uint64_t at = offset + i;
        if (file == DeviceFile::DataWindow) {
            destination[i] = busRead(static_cast<uint32_t>(at));
        } else if (at < deviceInfo_.size()) {
            destination[i] = deviceInfo_[at];
        } else if (at >= device::kIdentityOffset && at < device::kIdentityOffset + kIdentity.size()) {
            destination[i] = kIdentity[at - device::kIdentityOffset];
        } else {
            destination[i] = 0;
        }
    }
    return n;
}

bool VirtualReader::beginWrite(const std::string& name)
{
    return fileNamed(name) == DeviceFile::Command && !commandFailing_;
}

int64_t VirtualReader::writeAt(const std::string& name, uint64_t, const uint8_t* source, uint32_t count)
{
    if (fileNamed(name) != DeviceFile::Command || commandFailing_)
        return -1;
    receiveCommands(source, count);
    return count;
}

void VirtualReader::endWrite(const std::string&, uint64_t) {}

void VirtualReader::receiveCommands(const uint8_t* bytes, size_t length)
{
    std::lock_guard<std::mutex> lock(mutex_);
    writes_.emplace_back(bytes, bytes + length);
    writtenBytes_ += length;
    for (size_t at = 0; at < length; at += sector::kSize) {
        LoggedCommand entry;
        // A cut-off last sector is logged zero-padded as a bad sector, never carried out.
        const bool whole = at + sector::kSize <= length;
        std::memcpy(entry.raw.data(), bytes + at, whole ? sector::kSize : length - at);
        const uint8_t* s = entry.raw.data();
        entry.code = sector::readLe16(s + sector::kCodeAt);
        entry.flag = s[sector::kFlagAt];
        entry.address = sector::readLe32(s + sector::kAddressAt);
        entry.count = sector::readLe32(s + sector::kCountAt);
        entry.intact = whole && sector::isIntact(s);
        if (entry.intact)
            execute(s, entry);
        ++received_;
        log_.push_back(std::move(entry));
        if (log_.size() > logLimit_)
            log_.pop_front();
    }
    trimCommandLog();
}

void VirtualReader::execute(const uint8_t* s, LoggedCommand& entry)
{
    const uint8_t* payload = s + sector::kPayloadAt;
    const uint16_t address = static_cast<uint16_t>(entry.address);
    const uint8_t value = payload[0];
    switch (static_cast<sector::Code>(entry.code)) {
    case sector::Code::Initialise:
        oldAdapter_ = entry.flag != 0;
        board_->powerOn();
        break;
    case sector::Code::DeviceInfo:
        deviceInfo_.fill(0);
        std::copy(key_.begin(), key_.end(), deviceInfo_.begin());
        deviceInfo_[8] = 'V';
        deviceInfo_[9] = 'R';
        break;
    case sector::Code::CpuWrite:
        entry.payload = {value};
        board_->cpuWrite(address, value);
        break;
    case sector::Code::CpuFlashWrite:
        entry.payload = {value};
        board_->cpuWriteFlash(address, value);
        break;
    case sector::Code::PpuWrite:
        entry.payload = {value};
        board_->ppuWrite(address, value);
        break;
    case sector::Code::PrgFlashProgram:
    case sector::Code::ChrFlashProgram: {
        const uint32_t count = std::min<uint32_t>(entry.count, sector::kFlashChunk);
        uint8_t data[sector::kFlashChunk + 8] = {};
        std::memcpy(data, payload, sector::kFlashChunk);
        Blowfish cipher;
        cipher.setKey(key_.data(), key_.size());
        uint32_t left = sector::readLe32(data);
        uint32_t right = sector::readLe32(data + 4);
        cipher.decrypt(left, right);
        sector::writeLe32(data, left);
        sector::writeLe32(data + 4, right);
        entry.payload.assign(data, data + count);
        programFlash(static_cast<sector::Code>(entry.code) == sector::Code::PrgFlashProgram, entry.address, data,
                     count);
        break;
    }
    case sector::Code::FlashConfigure:
        flashSettings_.unlock1 = sector::readLe16(s + sector::kConfigureValueAt[0]);
        flashSettings_.unlock2 = sector::readLe16(s + sector::kConfigureValueAt[1]);
        flashSettings_.bankRegister = sector::readLe16(s + sector::kConfigureValueAt[2]);
        flashSettings_.banks = sector::readLe16(s + sector::kConfigureValueAt[3]);
        for (size_t offset : sector::kConfigureValueAt)
            entry.payload.insert(entry.payload.end(), s + offset, s + offset + 2);
        break;
    }
}

void VirtualReader::programFlash(bool prg, uint32_t address, const uint8_t* data, uint32_t count)
{
    const FlashSettings& f = flashSettings_;
    auto write = [&](uint16_t at, uint8_t value) {
        if (prg)
            board_->cpuWriteFlash(at, value);
        else
            board_->ppuWrite(at, value);
    };
    auto selectBank = [&](uint8_t bank) {
        if (f.bankRegister)
            board_->cpuWrite(f.bankRegister, bank);
    };
    for (uint32_t i = 0; i < count; ++i) {
        selectBank(f.unlock1Bank());
        write(f.unlock1, 0xAA);
        selectBank(f.unlock2Bank());
        write(f.unlock2, 0x55);
        selectBank(f.unlock1Bank());
        write(f.unlock1, 0xA0);
        selectBank(f.dataBank());
        write(static_cast<uint16_t>(address + i), data[i]);
    }
}

InstalledDrives::InstalledDrives(std::vector<platform::Drive> drives)
{
    platform::overrideDrives(std::move(drives));
}

InstalledDrives::~InstalledDrives()
{
    platform::restoreSystemDrives();
}

platform::Drive InstalledDrives::reader(char letter, std::shared_ptr<VirtualReader> reader, platform::DriveType type)
{
    platform::Drive drive;
    drive.letter = letter;
    drive.type = type;
    drive.volume = std::move(reader);
    return drive;
}

platform::Drive InstalledDrives::folder(char letter, const std::string& root, platform::DriveType type)
{
    platform::Drive drive;
    drive.letter = letter;
    drive.type = type;
    drive.rootFolder = root;
    return drive;
}

} // namespace devsim
