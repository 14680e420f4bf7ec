// Door: the virtual reader's command file. Any bytes written to CMD.CMD are decoded and carried
// out on a cartridge board, then the reader's files are read back.
//
// Input: the board (an index into the modelled mappers, or one of the two flash cartridges), how
// the bytes are split into writes, then the bytes.
#include <cstdint>
#include <memory>
#include <vector>

#include "devsim/board_factory.h"
#include "devsim/virtual_reader.h"
#include "fuzz_support.h"

namespace {

std::unique_ptr<devsim::Board> boardFor(uint8_t choice)
{
    static const std::vector<int> mappers = devsim::modelledMappers();
    if (choice == 0xFE)
        return devsim::makeFlashBoard(0, 32768, devsim::steadyClock(), 0);
    if (choice == 0xFF)
        return devsim::makeFlashBoard(30, 524288, devsim::steadyClock(), 0);
    if (mappers.empty())
        return nullptr;
    devsim::Cartridge cartridge;
    cartridge.prg.assign(32768, 0xEA);
    cartridge.chr.assign(8192, 0x55);
    cartridge.workRamSize = 8192;
    cartridge.battery = true;
    const int mapper = mappers[choice % mappers.size()];
    return devsim::makeBoard(mapper, cartridge);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputReader input(data, size);
    auto reader = std::make_shared<devsim::VirtualReader>(boardFor(input.byte()));
    const size_t firstWrite = static_cast<size_t>(input.byte()) * 512;
    const uint8_t* bytes = input.rest();
    const size_t length = input.restSize();

    // One write of the command file, or two, as the platform hands them over.
    if (reader->beginWrite("CMD.CMD")) {
        const size_t first = firstWrite != 0 && firstWrite < length ? firstWrite : length;
        reader->writeAt("CMD.CMD", 0, bytes, static_cast<uint32_t>(first));
        if (first < length)
            reader->writeAt("CMD.CMD", first, bytes + first, static_cast<uint32_t>(length - first));
        reader->endWrite("CMD.CMD", length);
    }
    uint8_t answer[2048];
    reader->readAt("VKBRIDGE.DMP", 0, answer, 16);
    reader->readAt("VKBRIDGE.DMP", 0x8000, answer, 16);
    reader->readAt("DUMP.ROM", 0x8000, answer, sizeof answer);
    reader->readAt("DUMP.ROM", 0xF800, answer, sizeof answer);
    return 0;
}
