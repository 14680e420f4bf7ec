#include "device/link_state.h"

#include <cstring>
#include <utility>

#include "device/bus_operations.h"
#include "device/payload_cipher.h"
#include "device/transport.h"

namespace device {
namespace {

class Writer {
public:
    template <typename T>
    void put(T value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void putBytes(const uint8_t* data, size_t size) { bytes_.append(reinterpret_cast<const char*>(data), size); }
    void putText(const std::string& text)
    {
        put(static_cast<uint32_t>(text.size()));
        bytes_ += text;
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Reads in the order written; once anything is missing, ok() stays false.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    template <typename T>
    T get()
    {
        T value{};
        getBytes(reinterpret_cast<uint8_t*>(&value), sizeof value);
        return value;
    }
    void getBytes(uint8_t* data, size_t size)
    {
        if (!ok_ || bytes_.size() - at_ < size) {
            ok_ = false;
            return;
        }
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
    }
    std::string getText()
    {
        const auto size = get<uint32_t>();
        if (!ok_ || bytes_.size() - at_ < size) {
            ok_ = false;
            return {};
        }
        std::string text = bytes_.substr(at_, size);
        at_ += size;
        return text;
    }
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

} // namespace

LinkState exportLinkState()
{
    LinkState state;
    state.letter = driveLetter();
    std::memcpy(state.identity, identityBlock(), sizeof state.identity);
    state.volumeKnown = volumeKnown();
    state.volume = currentVolumeId();
    state.volume.virtualVolume = nullptr;
    state.busInstalled = busOperationsInstalled();
    state.keyed = payloadKey(state.key);
    platform::Drive drive;
    if (state.letter && platform::lookupDrive(state.letter, &drive)) {
        if (drive.volume) {
            state.source = ReaderSource::InProcess;
        } else if (drive.mountId == 0 && !drive.rootFolder.empty() && drive.fileSystem.empty()) {
            // A replacement of the table; Windows names no file system for its own drives either,
            // whose root ("X:\\") serves as well when it stands in for the table.
            state.source = ReaderSource::Folder;
            state.readerRoot = drive.rootFolder;
        }
    }
    return state;
}

void importLinkState(const LinkState& state, std::shared_ptr<platform::VirtualVolume> standIn)
{
    platform::Drive drive;
    drive.letter = state.letter;
    drive.type = platform::DriveType::Removable;
    bool known = state.volumeKnown;
    if (state.source == ReaderSource::Folder) {
        drive.rootFolder = state.readerRoot;
        platform::overrideDrives({drive});
    } else if (state.source == ReaderSource::InProcess) {
        drive.volume = std::move(standIn);
        platform::overrideDrives({drive});
        known = false;
    }
    adoptProbe(state.letter, state.identity, state.volume, known);
    if (state.busInstalled)
        installBusOperations();
    if (state.keyed)
        setPayloadKey(state.key);
}

std::string encodeLinkState(const LinkState& state)
{
    Writer out;
    out.put(state.letter);
    out.putBytes(state.identity, sizeof state.identity);
    out.put(static_cast<uint8_t>(state.volumeKnown));
    out.put(state.volume.mountId);
    out.put(state.volume.device);
    out.put(state.volume.rootInode);
    out.put(static_cast<uint8_t>(state.busInstalled));
    out.put(static_cast<uint8_t>(state.keyed));
    out.putBytes(state.key, sizeof state.key);
    out.put(static_cast<uint8_t>(state.source));
    out.putText(state.readerRoot);
    return out.take();
}

bool decodeLinkState(const std::string& bytes, LinkState* state)
{
    Reader in(bytes);
    LinkState got;
    got.letter = in.get<char>();
    in.getBytes(got.identity, sizeof got.identity);
    got.volumeKnown = in.get<uint8_t>() != 0;
    got.volume.mountId = in.get<uint64_t>();
    got.volume.device = in.get<uint64_t>();
    got.volume.rootInode = in.get<uint64_t>();
    got.busInstalled = in.get<uint8_t>() != 0;
    got.keyed = in.get<uint8_t>() != 0;
    in.getBytes(got.key, sizeof got.key);
    const auto source = in.get<uint8_t>();
    got.readerRoot = in.getText();
    if (!in.ok() || !in.atEnd() || source > static_cast<uint8_t>(ReaderSource::InProcess)
        || (got.letter != 0 && (got.letter < 'A' || got.letter > 'Z')))
        return false;
    got.source = static_cast<ReaderSource>(source);
    *state = std::move(got);
    return true;
}

} // namespace device
