// Checksums, command framing and data-window reads: the device link's own costs.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "device/command_sector.h"
#include "device/device_link.h"
#include "device/payload_cipher.h"
#include "devsim/nrom.h"
#include "devsim/virtual_reader.h"

namespace {

std::vector<uint8_t> noise(size_t size)
{
    std::vector<uint8_t> bytes(size);
    uint32_t x = 12345;
    for (uint8_t& b : bytes) {
        x = x * 1103515245 + 12345;
        b = static_cast<uint8_t>(x >> 16);
    }
    return bytes;
}

const std::vector<uint8_t>& megabyte()
{
    static const std::vector<uint8_t> bytes = noise(1 << 20);
    return bytes;
}

void Crc32Ours(benchmark::State& state)
{
    const auto& data = megabyte();
    if (crc32(data.data(), data.size()) != ::crc32(0L, data.data(), static_cast<uInt>(data.size())))
        state.SkipWithError("the CRC-32 differs from zlib's");
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(data.data(), data.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(Crc32Ours);

// The yardstick only: zlib's CRC-32 on the same bytes.
void Crc32Zlib(benchmark::State& state)
{
    const auto& data = megabyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(::crc32(0L, data.data(), static_cast<uInt>(data.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(Crc32Zlib);

void Crc16Xmodem(benchmark::State& state)
{
    const auto& data = megabyte();
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    if (crc16Xmodem(check, sizeof check) != 0x31C3)  // the catalogued check value
        state.SkipWithError("the CRC-16 misses its check value");
    for (auto _ : state)
        benchmark::DoNotOptimize(crc16Xmodem(data.data(), data.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(Crc16Xmodem);

// A drive whose command file swallows every write: what is left is framing and enciphering.
class DiscardingVolume : public platform::VirtualVolume {
public:
    bool hasFile(const std::string&) const override { return true; }
    int64_t readAt(const std::string&, uint64_t, uint8_t*, uint32_t count) override { return count; }
    bool beginWrite(const std::string&) override { return true; }
    int64_t writeAt(const std::string&, uint64_t, const uint8_t*, uint32_t count) override { return count; }
    void endWrite(const std::string&, uint64_t) override {}
};

void LargestFlashWrite(benchmark::State& state)
{
    platform::Drive drive;
    drive.letter = 'F';
    drive.volume = std::make_shared<DiscardingVolume>();
    platform::overrideDrives({drive});
    device::resetLinkState();
    const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    setPayloadKey(key);
    const std::vector<uint8_t> block = noise(65535);
    if (!probeDrive('F'))
        state.SkipWithError("the drive was not taken for a reader");
    for (auto _ : state) {
        if (!prgFlashProgram(0x8000, block.data(), static_cast<uint32_t>(block.size()))) {
            state.SkipWithError("the flash write was refused");
            break;
        }
    }
    state.counters["sectors"] = 137;
    device::resetLinkState();
    platform::restoreSystemDrives();
}
BENCHMARK(LargestFlashWrite)->Unit(benchmark::kMicrosecond);

void DataWindowRead8K(benchmark::State& state)
{
    auto reader = std::make_shared<devsim::VirtualReader>(
        std::make_unique<devsim::NromBoard>(noise(32768), noise(8192)));
    platform::Drive drive;
    drive.letter = 'F';
    drive.volume = reader;
    platform::overrideDrives({drive});
    // A fresh link: the reader a benchmark before this one found is gone.
    device::resetLinkState();
    if (!findDevice())
        state.SkipWithError("the reader was not found");
    std::vector<uint8_t> buffer(8192);
    for (auto _ : state) {
        if (readDataWindow(0xE000, buffer.data(), 8192) != 8192) {
            state.SkipWithError("a read of the data window failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 8192);
    device::resetLinkState();
    platform::restoreSystemDrives();
}
BENCHMARK(DataWindowRead8K)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
