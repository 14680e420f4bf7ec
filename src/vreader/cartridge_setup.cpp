#include "vreader/cartridge_setup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "devsim/banked_board.h"
#include "devsim/board_factory.h"
#include "devsim/flash_nrom.h"
#include "devsim/unrom512.h"
#include "formats/ines_header.h"
#include "formats/mirroring.h"

namespace vreader {
namespace {

constexpr uint32_t kRamUnit = kInesRamUnit;
// Generous bounds, not those a job checks: larger than any iNES image (header, trainer, 255 x 16 KB
// PRG, 255 x 8 KB CHR) and than any cartridge's save RAM; anything bigger is not what --image or
// --sav asks for.
constexpr off_t kLargestMountedImage = 8 << 20;
constexpr off_t kLargestMountedSave = 1 << 20;

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a plain file";
}

// Reads a whole plain file of at most largest bytes. A folder, FIFO or device is refused before
// anything is read from it (a FIFO is opened without waiting for a writer).
bool readFile(const std::string& path, off_t largest, std::vector<uint8_t>* bytes, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        *error = "cannot read " + path + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        *error = path + " is " + kindOf(st.st_mode) + ", not a file";
        ok = false;
    } else if (st.st_size > largest) {
        *error = path + " is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(largest) +
                 " it may have";
        ok = false;
    }
    if (ok) {
        bytes->resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (ok && done < bytes->size()) {
            const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                *error = "cannot read " + path + ": " + std::strerror(errno);
                ok = false;
            } else if (got == 0) {
                bytes->resize(done);  // it shrank meanwhile
                break;
            } else {
                done += static_cast<size_t>(got);
            }
        }
    }
    ::close(fd);
    return ok;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

bool holdsFlash(devsim::Board& board)
{
    return dynamic_cast<devsim::FlashNromBoard*>(&board) || dynamic_cast<devsim::Unrom512Board*>(&board);
}

bool holdsSaveRam(devsim::Board& board)
{
    auto* banked = dynamic_cast<devsim::BankedBoard*>(&board);
    return banked && banked->workRam().present();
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

// A chip as a flash job leaves it: the image repeated to fill it (NROM's mirror of a 16 KB image,
// UNROM 512's last bank in the chip's last bank). false when the image does not fit.
bool fillMirrored(std::vector<uint8_t>& chip, const std::vector<uint8_t>& image)
{
    if (image.size() > chip.size())
        return false;
    for (size_t at = 0; !image.empty() && at < chip.size(); at += image.size())
        std::copy(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(std::min(image.size(), chip.size() - at)),
                  chip.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

std::string kilobytes(size_t bytes)
{
    return std::to_string(bytes / 1024) + " KB";
}

} // namespace

bool loadCartridge(const CartridgeOptions& options, Cartridge* cartridge, std::string* error)
{
    std::vector<uint8_t> image;
    devsim::Cartridge rom;
    int mapper = options.mapper;
    if (!options.image.empty()) {
        if (!readFile(options.image, kLargestMountedImage, &image, error))
            return false;
        if (!hasInesSignature(image.data(), image.size())) {
            *error = options.image + " is not an iNES image";
            return false;
        }
        const ImageSizes sizes = imageSizes(image.data());
        if (sizes.prgSize < 0 || sizes.chrSize < 0) {
            *error = options.image + " gives a size larger than any cartridge";
            return false;
        }
        const size_t prgSize = static_cast<size_t>(sizes.prgSize);
        const size_t chrSize = static_cast<size_t>(sizes.chrSize);
        const size_t trainer = static_cast<size_t>(inesTrainerSize(image.data()));
        if (prgSize == 0 || image.size() < kInesHeaderSize + trainer + prgSize + chrSize) {
            *error = options.image + " is shorter than its header says";
            return false;
        }
        if (mapper < 0)
            mapper = inesMapper(image.data());
        const uint8_t* data = image.data() + kInesHeaderSize + trainer;
        rom.prg.assign(data, data + prgSize);
        rom.chr.assign(data + prgSize, data + prgSize + chrSize);
        rom.battery = inesBattery(image.data());
        if (rom.battery)
            rom.workRamSize = static_cast<size_t>(inesSaveRamSize(image.data()));
    } else if (!options.flash) {
        *error = "an image is needed unless the cartridge is a flash cartridge";
        return false;
    }
    if (mapper < 0)
        mapper = 0;

    std::vector<uint8_t> save;
    if (!options.save.empty()) {
        if (!readFile(options.save, kLargestMountedSave, &save, error))
            return false;
        rom.battery = true;
        const size_t wanted = (save.size() + kRamUnit - 1) / kRamUnit * kRamUnit;
        rom.workRamSize = std::max({rom.workRamSize, wanted, size_t{kRamUnit}});
    }

    std::unique_ptr<devsim::Board> board;
    std::string boardName;
    if (options.flash) {
        board = devsim::makeFlashBoard(mapper, rom.prg.size(), devsim::steadyClock(), options.eraseMs);
        if (!board) {
            *error = "flash cartridges are mapper 0 (flash NROM) or 30 (UNROM 512), not " + std::to_string(mapper);
            return false;
        }
        // A flash cartridge that already holds the image, as one that was flashed before.
        bool fits = true;
        std::string chips;
        if (auto* nrom = dynamic_cast<devsim::FlashNromBoard*>(board.get())) {
            fits = fillMirrored(nrom->prgChip().contents(), rom.prg)
                   && fillMirrored(nrom->chrChip().contents(), rom.chr);
            chips = kilobytes(nrom->prgChip().size()) + " of PRG and " + kilobytes(nrom->chrChip().size())
                    + " of CHR flash";
            boardName = "flash NROM";
        } else if (auto* unrom = dynamic_cast<devsim::Unrom512Board*>(board.get())) {
            fits = fillMirrored(unrom->prgChip().contents(), rom.prg);
            chips = kilobytes(unrom->prgChip().size()) + " of PRG flash";
            boardName = "UNROM 512";
        }
        if (!fits) {
            *error = "the image (" + kilobytes(rom.prg.size()) + " of PRG, " + kilobytes(rom.chr.size())
                     + " of CHR) does not fit the " + boardName + " cartridge's " + chips;
            return false;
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

bool checkOutputFolder(const CartridgeOptions& options, Cartridge& cartridge, std::string* error)
{
    if (options.outputFolder.empty())
        return true;
    const std::string& folder = options.outputFolder;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        *error = "cannot use " + folder + " for --output: " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *error = "cannot use " + folder + " for --output: it is " + kindOf(st.st_mode) + ", not a folder";
        return false;
    }
    // Only a file made there shows that it takes files (permissions, a read-only mount, root or not).
    std::string probe = folder + "/.cartovex-vreader-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        *error = "cannot write into " + folder + " (--output): " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    devsim::Board& board = cartridge.reader->board();
    const std::pair<const char*, bool> files[] = {{"flash.nes", holdsFlash(board)}, {"save.sav", holdsSaveRam(board)}};
    for (const auto& [name, written] : files) {
        const std::string path = folder + "/" + name;
        if (written && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            *error = "cannot write " + path + " at unmount: it is " + kindOf(st.st_mode) + ", not a file";
            return false;
        }
    }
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
