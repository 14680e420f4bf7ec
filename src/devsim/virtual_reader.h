// The reader's side of the protocol, served in process: the command file, the status file and
// the data window of one drive, with a cartridge board behind them.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devsim/board.h"
#include "platform/volumes.h"

namespace devsim {

// One command sector as the reader received it.
struct LoggedCommand {
    uint16_t code = 0;
    uint8_t flag = 0;
    uint32_t address = 0;
    uint32_t count = 0;
    // The data bytes (count of them; flash chunks deciphered), or the four configure values.
    std::vector<uint8_t> payload;
    bool intact = true;  // false: marker or CRC wrong, the sector was skipped
    std::array<uint8_t, 512> raw{};
};

// How the reader programs flash for the PRG and CHR flash program commands, set by the flash
// configure command: for every byte it sends the JEDEC byte-program sequence (0xAA to unlock1,
// 0x55 to unlock2, 0xA0 to unlock1, then the byte to its address), on the CPU bus through flash
// writes for PRG and on the PPU bus for CHR. Boards whose flash is larger than its window name a
// bank register (a CPU address; 0 for none) and the bank to select before each cycle, packed in the
// fourth value: bits 0-4 for the unlock1 cycles, 5-9 for unlock2, 10-14 for the data byte.
struct FlashSettings {
    uint16_t unlock1 = 0xD555;
    uint16_t unlock2 = 0xAAAA;
    uint16_t bankRegister = 0;
    uint16_t banks = 0;

    uint8_t unlock1Bank() const { return banks & 0x1F; }
    uint8_t unlock2Bank() const { return (banks >> 5) & 0x1F; }
    uint8_t dataBank() const { return (banks >> 10) & 0x1F; }
};

using DeviceKey = std::array<uint8_t, 8>;
constexpr DeviceKey kDefaultKey = {0x3C, 0xA1, 0x5E, 0x07, 0xD2, 0x94, 0x6B, 0xF8};

class VirtualReader : public platform::VirtualVolume {
public:
    static constexpr uint32_t kStatusFileSize = 0x8800;
    static constexpr uint32_t kDataWindowSize = 0x10000;

    explicit VirtualReader(std::unique_ptr<Board> board = nullptr, const DeviceKey& key = kDefaultKey);

    // Swaps the cartridge; nullptr leaves the slot empty.
    void insert(std::unique_ptr<Board> board);
    Board& board() { return *board_; }
    template <typename T>
    T& boardAs() { return static_cast<T&>(*board_); }

    const DeviceKey& key() const { return key_; }
    bool oldAdapter() const { return oldAdapter_; }
    const FlashSettings& flashSettings() const { return flashSettings_; }
    // Makes the status file vanish, as a drive that is not the reader.
    void setStatusFileMissing(bool missing) { statusMissing_ = missing; }
    // Makes the command file refuse to be created, as a write-protected or vanished drive.
    void setCommandFileFailing(bool failing) { commandFailing_ = failing; }
    // Makes every read of the data window hang until the stall is lifted, as a reader that stopped
    // answering: its firmware no longer completes the transfer, and the host's read just waits.
    void setDataWindowStalled(bool stalled);
    // Reads of the data window waiting on the stall now.
    int stalledReads() const;

    // The log keeps only the most recent commands, so that a reader that serves for hours (a mounted
    // one) does not grow without end: at most limit commands, and the writes of at most limit sectors
    // (the newest write always).
    static constexpr size_t kDefaultCommandLogLimit = 16384;
    void setCommandLogLimit(size_t commands);
    std::vector<LoggedCommand> commandLog() const;
    void clearCommandLog();
    // The most recent writes of the command file, as the bytes arrived.
    std::vector<std::vector<uint8_t>> commandWrites() const;
    // Every command sector received since the reader was made, the ones the log let go included.
    uint64_t commandsReceived() const;

    // platform::VirtualVolume
    bool hasFile(const std::string& name) const override;
    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override;
    bool beginWrite(const std::string& name) override;
    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override;
    void endWrite(const std::string& name, uint64_t length) override;

    // Carries out the sectors of one command-file write (n x 512 bytes).
    void receiveCommands(const uint8_t* bytes, size_t length);

private:
    void execute(const uint8_t* sector, LoggedCommand& entry);
    void trimCommandLog();
    void programFlash(bool prg, uint32_t address, const uint8_t* data, uint32_t count);
    uint8_t busRead(uint32_t address);

    // Waits while the data window is stalled.
    void waitOutStall();

    mutable std::mutex mutex_;
    mutable std::mutex stallMutex_;
    std::condition_variable stallLifted_;
    bool stalled_ = false;
    int stalledReads_ = 0;
    std::unique_ptr<Board> board_;
    DeviceKey key_;
    bool oldAdapter_ = false;
    bool statusMissing_ = false;
    bool commandFailing_ = false;
    FlashSettings flashSettings_;
    std::array<uint8_t, 16> deviceInfo_{};
    size_t logLimit_ = kDefaultCommandLogLimit;
    std::deque<LoggedCommand> log_;
    std::deque<std::vector<uint8_t>> writes_;
    size_t writtenBytes_ = 0;  // in writes_
    uint64_t received_ = 0;
};

// Puts readers (or folders) at drive letters through the platform seam for as long as it lives.
class InstalledDrives {
public:
    InstalledDrives() = default;
    explicit InstalledDrives(std::vector<platform::Drive> drives);
    ~InstalledDrives();
    InstalledDrives(const InstalledDrives&) = delete;
    InstalledDrives& operator=(const InstalledDrives&) = delete;

    static platform::Drive reader(char letter, std::shared_ptr<VirtualReader> reader,
                                  platform::DriveType type = platform::DriveType::Removable);
    static platform::Drive folder(char letter, const std::string& root,
                                  platform::DriveType type = platform::DriveType::Removable);
};

} // namespace devsim
