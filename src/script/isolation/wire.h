// What the script child and the program share: the requests the child sends over their channel
// (its type, the length of its body and the body), the memory both map, and the packing of the
// request bodies.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace script::isolation {

// Requests from the child. Those marked "answered" wait for the program's answer. Only a reader
// served in the program's own memory needs ReadAt and WriteFile: the child reaches a reader on a
// file system itself.
enum class Request : uint8_t {
    Log = 1,         // UTF-8 text
    ReadAt = 4,      // offset, count, name; answered: result (8 bytes), then the bytes read
    WriteFile,       // offset, name, bytes: the file created or cut, written once and closed;
                     // answered: result (8 bytes)
    LimitReached,    // which limit (LimitHit)
    Finished,        // the phase's result
    ReadEnough,      // count: the job's question on the shared buffer's first count bytes;
                     // answered: 1 or 0 (one byte). Only from a process that is no copy of the job.
};
// A request's type and the 32-bit little-endian length of its body.
constexpr size_t kRequestHead = 5;

// What the child shares with the program: its progress through the phase, the cursors, the
// signs of life the program watches and the job's buffer right behind them.
struct SharedState {
    int32_t position = 0;
    int32_t chrOffset = 0;
    int32_t loaded = 0;
    std::atomic<int32_t> jobCancel{0};    // the job's cancel request and the device link's cancel
    std::atomic<int32_t> linkCancel{0};   // flag, both kept up to date by the program
    std::atomic<uint32_t> activity{0};    // device accesses, cancel looks and progress of the child
    std::atomic<uint64_t> progress{0};    // the last progress as value << 32 | max, once hasProgress
    std::atomic<int32_t> hasProgress{0};
    std::atomic<int32_t> linkFault{0};    // what the child's own device accesses ran into
    std::atomic<int32_t> inDeviceAccess{0};  // 1 while the child waits on the reader
    std::atomic<int32_t> refusedWrites{0};   // writes the job's write guard dropped so far
};
static_assert(std::atomic<uint64_t>::is_always_lock_free && std::atomic<int32_t>::is_always_lock_free,
              "the shared state is used by two processes");

inline uint64_t packProgress(int value, int max)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(value)) << 32 | static_cast<uint32_t>(max);
}

// The whole of it over a socket (Linux), or false; an interrupted call is taken up again.
bool sendAll(int socket, const void* data, size_t size);
bool receiveAll(int socket, void* data, size_t size);

// A request's body, built up.
class Message {
public:
    template <typename T>
    Message& put(const T& value)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
        return *this;
    }
    Message& putBytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), bytes, bytes + size);
        return *this;
    }
    Message& putText(const std::string& text)
    {
        put(static_cast<uint32_t>(text.size()));
        return putBytes(text.data(), text.size());
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// A request's body, taken apart in the order it was built. A body cut short gives zeros and
// empty texts rather than reading past its end.
class MessageDecoder {
public:
    MessageDecoder(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
    template <typename T>
    T get()
    {
        T value{};
        if (at_ + sizeof value <= size_)
            std::memcpy(&value, bytes_ + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::string getText()
    {
        const auto size = get<uint32_t>();
        std::string text;
        if (at_ <= size_ && size <= size_ - at_)
            text.assign(reinterpret_cast<const char*>(bytes_ + at_), size);
        at_ += size;
        return text;
    }
    // Whether everything taken so far was there.
    bool complete() const { return at_ <= size_; }
    const uint8_t* rest() const { return at_ <= size_ ? bytes_ + at_ : nullptr; }
    size_t restSize() const { return at_ <= size_ ? size_ - at_ : 0; }

private:
    const uint8_t* bytes_;
    size_t size_;
    size_t at_ = 0;
};

} // namespace script::isolation
