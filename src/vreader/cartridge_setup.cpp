#include "vreader/cartridge_setup.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "devsim/banked_board.h"
#include "devsim/board_factory.h"
#include "devsim/flash_nrom.h"
#include "devsim/unrom512.h"
#include "jobs/cartridge_job.h"
#include "jobs/ines_header.h"

namespace vreader {
namespace {

constexpr size_t kHeaderSize = kInesHeaderSize;
constexpr uint32_t kRamUnit = 8192;

bool readBytes(const std::string& path, std::vector<uint8_t>* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<uint8_t> inesHeader(int mapper, size_t prgSize, size_t chrSize)
{
    const auto header = buildInesHeader(static_cast<int32_t>(prgSize), static_cast<int32_t>(chrSize), mapper,
                                        code(MirroringMode::Horizontal), 0);
    return std::vector<uint8_t>(header.begin(), header.end());
}

void copyInto(std::vector<uint8_t>& to, const uint8_t* from, size_t count)
{
    std::copy(from, from + std::min(count, to.size()), to.begin());
}

} // namespace

bool loadCartridge(const CartridgeOptions& options, Cartridge* cartridge, std::string* error)
{
    std::vector<uint8_t> image;
    devsim::Cartridge rom;
    int mapper = options.mapper;
    if (!options.image.empty()) {
        if (!readBytes(options.image, &image)) {
            *error = "cannot read " + options.image;
            return false;
        }
        if (image.size() < kHeaderSize || image[0] != 'N' || image[1] != 'E' || image[2] != 'S' || image[3] != 0x1A) {
            *error = options.image + " is not an iNES image";
            return false;
        }
        const size_t prgSize = size_t{image[4]} * kPrgUnit;
        const size_t chrSize = size_t{image[5]} * kChrUnit;
        const size_t trainer = (image[6] & 0x04) ? 512 : 0;
        if (prgSize == 0 || image.size() < kHeaderSize + trainer + prgSize + chrSize) {
            *error = options.image + " is shorter than its header says";
            return false;
        }
        if (mapper < 0)
            mapper = (image[7] & 0xF0) | (image[6] >> 4);
        const uint8_t* data = image.data() + kHeaderSize + trainer;
        rom.prg.assign(data, data + prgSize);
        rom.chr.assign(data + prgSize, data + prgSize + chrSize);
        rom.battery = (image[6] & 0x02) != 0;
        if (rom.battery)
            rom.workRamSize = kRamUnit * std::max<size_t>(1, image[8]);
    } else if (!options.flash) {
        *error = "an image is needed unless the cartridge is a flash cartridge";
        return false;
    }
    if (mapper < 0)
        mapper = 0;

    std::vector<uint8_t> save;
    if (!options.save.empty()) {
        if (!readBytes(options.save, &save)) {
            *error = "cannot read " + options.save;
            return false;
        }
        rom.battery = true;
        const size_t wanted = (save.size() + kRamUnit - 1) / kRamUnit * kRamUnit;
        rom.workRamSize = std::max({rom.workRamSize, wanted, size_t{kRamUnit}});
    }

    std::unique_ptr<devsim::Board> board;
    std::string boardName;
    if (options.flash) {
        board = devsim::makeFlashBoard(mapper, rom.prg.size(), rom.chr.size(), devsim::steadyClock(), options.eraseMs);
        if (!board) {
            *error = "flash cartridges are mapper 0 (flash NROM) or 30 (UNROM 512), not " + std::to_string(mapper);
            return false;
        }
        // A flash cartridge that already holds the image, as one that was flashed before.
        if (auto* nrom = dynamic_cast<devsim::FlashNromBoard*>(board.get())) {
            copyInto(nrom->prgChip().contents(), rom.prg.data(), rom.prg.size());
            copyInto(nrom->chrChip().contents(), rom.chr.data(), rom.chr.size());
            boardName = "flash NROM";
        } else if (auto* unrom = dynamic_cast<devsim::Unrom512Board*>(board.get())) {
            copyInto(unrom->prgChip().contents(), rom.prg.data(), rom.prg.size());
            boardName = "UNROM 512";
        }
    } else {
        const std::vector<std::string> variants = devsim::boardVariants(mapper);
        if (variants.empty()) {
            *error = "mapper " + std::to_string(mapper) + " has no board model";
            return false;
        }
        if (!options.variant.empty() && std::find(variants.begin(), variants.end(), options.variant) == variants.end()) {
            std::string known;
            for (const std::string& v : variants)
                known += (known.empty() ? "" : ", ") + v;
            *error = "mapper " + std::to_string(mapper) + " has no board " + options.variant + " (it has " + known + ")";
            return false;
        }
        boardName = options.variant.empty() ? variants.front() : options.variant;
        board = devsim::makeBoard(mapper, rom, options.variant);
        if (!board) {
            *error = "the " + boardName + " board does not take this image";
            return false;
        }
    }
    if (!save.empty()) {
        auto* banked = dynamic_cast<devsim::BankedBoard*>(board.get());
        if (!banked || !banked->workRam().present()) {
            *error = "the " + boardName + " board has no save RAM";
            return false;
        }
        copyInto(banked->workRam().bytes(), save.data(), save.size());
    }
    cartridge->mapper = mapper;
    cartridge->board = boardName;
    cartridge->prgSize = static_cast<uint32_t>(rom.prg.size());
    cartridge->chrSize = static_cast<uint32_t>(rom.chr.size());
    cartridge->ramSize = static_cast<uint32_t>(rom.workRamSize);
    cartridge->reader = std::make_shared<devsim::VirtualReader>(std::move(board));
    return true;
}

bool writeFinalContents(const CartridgeOptions& options, Cartridge& cartridge, std::string* error)
{
    if (options.outputFolder.empty())
        return true;
    const std::string folder = options.outputFolder + "/";
    devsim::Board& board = cartridge.reader->board();
    std::vector<uint8_t> flash;
    if (auto* nrom = dynamic_cast<devsim::FlashNromBoard*>(&board)) {
        flash = inesHeader(0, nrom->prgChip().size(), nrom->chrChip().size());
        flash.insert(flash.end(), nrom->prgChip().contents().begin(), nrom->prgChip().contents().end());
        flash.insert(flash.end(), nrom->chrChip().contents().begin(), nrom->chrChip().contents().end());
    } else if (auto* unrom = dynamic_cast<devsim::Unrom512Board*>(&board)) {
        flash = inesHeader(30, unrom->prgChip().size(), 0);
        flash.insert(flash.end(), unrom->prgChip().contents().begin(), unrom->prgChip().contents().end());
    }
    if (!flash.empty() && !writeBytes(folder + "flash.nes", flash)) {
        *error = "cannot write " + folder + "flash.nes";
        return false;
    }
    if (auto* banked = dynamic_cast<devsim::BankedBoard*>(&board)) {
        if (banked->workRam().present() && !writeBytes(folder + "save.sav", banked->workRam().bytes())) {
            *error = "cannot write " + folder + "save.sav";
            return false;
        }
    }
    return true;
}

} // namespace vreader
