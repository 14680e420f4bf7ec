// Door: a .nes image or .sav file that a user picks. The worker prepares a flash job and a save-RAM
// write job from the file, and the mountable reader loads the bytes as an image and as a save.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devsim/nrom.h"
#include "devsim/virtual_reader.h"
#include "fuzz_support.h"
#include "jobs/famicom_thread.h"
#include "formats/ines_header.h"
#include "vreader/cartridge_setup.h"

namespace {

// The worker, run on this thread. Its script is refused before any engine starts (a nest too deep),
// so that each input costs the file checks only.
class PreparingWorker : public FamicomThread {
public:
    void runHere() { run(); }
};

std::string refusedScript()
{
    static const std::string path = [] {
        const std::string nest(1000, '(');
        return fuzzsupport::writeScratchFile("refused.nut", reinterpret_cast<const uint8_t*>(nest.data()),
                                             nest.size());
    }();
    return path;
}

void prepareJob(JobOperation operation, const std::string& file)
{
    static auto reader = std::make_shared<devsim::VirtualReader>(
        std::make_unique<devsim::NromBoard>(std::vector<uint8_t>(32768, 0xFF), std::vector<uint8_t>(8192, 0xFF), 0));
    static devsim::InstalledDrives drives({devsim::InstalledDrives::reader('F', reader)});
    PreparingWorker worker;
    worker.operation = code(operation);
    worker.fileName = QString::fromStdString(file);
    worker.scriptPath = QString::fromStdString(refusedScript());
    worker.ramSize = 8192;
    worker.runHere();
}

// A small MMC1 image with battery-backed save RAM, to load the input into as a save.
std::string saveHostImage()
{
    static const std::string path = [] {
        std::vector<uint8_t> image(kInesHeaderSize + 2 * kPrgUnit + kChrUnit, 0);
        const auto header = buildInesHeader(2 * kPrgUnit, kChrUnit, 1, 0, 8192);
        std::copy(header.begin(), header.end(), image.begin());
        return fuzzsupport::writeScratchFile("host.nes", image.data(), image.size());
    }();
    return path;
}

void readBack(vreader::Cartridge& cartridge)
{
    uint8_t bytes[64];
    cartridge.reader->readAt("DUMP.ROM", 0x8000, bytes, sizeof bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What the flash job trusts of a header once the image fits.
    if (imageFits(data, static_cast<int64_t>(size))) {
        const ImageSizes sizes = imageSizes(data);
        const size_t end = kInesHeaderSize + static_cast<size_t>(sizes.prgSize) + static_cast<size_t>(sizes.chrSize);
        if (end > size)
            __builtin_trap();
    }

    const std::string file = fuzzsupport::writeScratchFile("input.bin", data, size);
    prepareJob(JobOperation::FlashRom, file);
    prepareJob(JobOperation::WriteRam, file);
    std::string error;
    for (bool flash : {false, true}) {
        vreader::CartridgeOptions options;
        options.image = file;
        options.flash = flash;
        vreader::Cartridge cartridge;
        if (vreader::loadCartridge(options, &cartridge, &error))
            readBack(cartridge);
    }
    vreader::CartridgeOptions asSave;
    asSave.image = saveHostImage();
    asSave.save = file;
    vreader::Cartridge cartridge;
    if (vreader::loadCartridge(asSave, &cartridge, &error))
        readBack(cartridge);
    return 0;
}
