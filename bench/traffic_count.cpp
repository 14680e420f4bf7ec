// The device traffic of a dump on every board model of the mapper tests' board table, through its
// shipped script, at a common size and at its largest: reads and command writes as the reader sees
// them, the time they would take on a real reader, and the floor the board's registers allow.
// Prints one table; a row whose dump does not give the image back says so.
//
//     traffic_count [--mapper N] [--scripts DIR]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "board_table.h"
#include "counting_volume.h"
#include "device/device_link.h"
#include "devsim/board_factory.h"
#include "devsim/virtual_reader.h"
#include "jobs/famicom_thread.h"
#include "session/preparation_steps.h"
#include "traffic_floor.h"

namespace {

using benchsupport::Traffic;

constexpr size_t KB = 1024;

struct Row {
    int mapper;
    std::string wiring;
    size_t prg;
    size_t chr;
    size_t ram;
};

std::vector<uint8_t> noise(size_t size, uint32_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return bytes;
}

size_t nearest(const std::vector<size_t>& sizes, size_t wanted)
{
    size_t best = sizes.front();
    for (size_t s : sizes)
        if (std::llabs(static_cast<long long>(s) - static_cast<long long>(wanted))
            < std::llabs(static_cast<long long>(best) - static_cast<long long>(wanted)))
            best = s;
    return best;
}

size_t largest(const std::vector<size_t>& sizes)
{
    size_t best = 0;
    for (size_t s : sizes)
        best = std::max(best, s);
    return best;
}

// Each board wiring at a common size (nearest 128 KB of PRG and of CHR) and at its largest.
std::vector<Row> rows(int onlyMapper)
{
    std::vector<Row> all;
    for (const boardtable::Variant& v : boardtable::variants()) {
        if (onlyMapper >= 0 && v.mapper != onlyMapper)
            continue;
        const std::vector<std::string> wirings =
            *v.wiring ? std::vector<std::string>{v.wiring} : devsim::boardVariants(v.mapper);
        for (const std::string& wiring : wirings) {
            const Row common = {v.mapper, wiring, nearest(v.prgSizes, 128 * KB), nearest(v.chrSizes, 128 * KB),
                                v.ramSizes.front()};
            const Row big = {v.mapper, wiring, largest(v.prgSizes), largest(v.chrSizes), v.ramSizes.front()};
            all.push_back(common);
            if (big.prg != common.prg || big.chr != common.chr)
                all.push_back(big);
        }
    }
    return all;
}

// Dumps the row's board through a job as the program runs one: the probe, then the worker.
bool dump(const Row& row, const QString& scripts, const QTemporaryDir& dir, Traffic* traffic)
{
    devsim::Cartridge cartridge;
    cartridge.prg = noise(row.prg, static_cast<uint32_t>(row.mapper * 7 + row.prg));
    cartridge.chr = noise(row.chr, static_cast<uint32_t>(row.mapper * 11 + row.chr));
    cartridge.workRamSize = row.ram;
    cartridge.battery = row.ram != 0;
    std::vector<uint8_t> image = cartridge.prg;
    image.insert(image.end(), cartridge.chr.begin(), cartridge.chr.end());
    auto board = devsim::makeBoard(row.mapper, std::move(cartridge), row.wiring);
    if (!board)
        return false;
    auto reader = std::make_shared<devsim::VirtualReader>(std::move(board));
    benchsupport::CountedReaderAtF atF(reader);
    const std::shared_ptr<benchsupport::CountingVolume>& counted = atF.counted;

    FamicomThread thread;
    JobSettings settings;
    settings.mapper = row.mapper;
    settings.prgSize = static_cast<int32_t>(row.prg);
    settings.chrSize = static_cast<int32_t>(row.chr);
    settings.ramSize = static_cast<int32_t>(row.ram);
    const QString file = dir.filePath(QStringLiteral("dump.nes"));
    QFile::remove(file);
    fillJob(thread, settings, file, scripts + QStringLiteral("/%1.nut").arg(row.mapper));
    thread.operation = code(JobOperation::DumpRom);
    IdentifyOutcome failure{};
    bool ok = probeCartridge(false, &thread.probeCrc, &failure);
    int result = 0;
    QObject::connect(&thread, &FamicomThread::error, [&result](int err) { result = err; });
    if (ok) {
        thread.start();
        thread.wait();
    }
    *traffic = counted->traffic();
    device::resetLinkState();
    QFile out(file);
    if (!ok || result != 1 || !out.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = out.readAll();
    return bytes.size() == static_cast<int>(16 + image.size())
           && std::memcmp(bytes.constData() + 16, image.data(), image.size()) == 0;
}

std::string kb(uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, bytes % KB ? "%.1f" : "%.0f", static_cast<double>(bytes) / KB);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    int onlyMapper = -1;
    QString scripts = QStringLiteral(CARTOVEX_MAPPER_DIR);
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mapper") == 0)
            onlyMapper = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--scripts") == 0)
            scripts = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir dir;
    std::printf("| board | PRG KB | CHR KB | reads (KB) | commands (KB) | modelled ms | floor reads / commands | floor ms "
                "| over floor | dump |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    int failures = 0;
    for (const Row& row : rows(onlyMapper)) {
        Traffic t;
        const bool same = dump(row, scripts, dir, &t);
        failures += same ? 0 : 1;
        benchsupport::BoardLayout layout;
        std::string floorCounts = "-", floorMs = "-", over = "-";
        if (benchsupport::boardLayout(row.mapper, row.wiring, &layout)) {
            const Traffic f = benchsupport::floorTraffic(layout, static_cast<uint32_t>(row.prg),
                                                         static_cast<uint32_t>(row.chr));
            char text[64];
            std::snprintf(text, sizeof text, "%llu / %llu", static_cast<unsigned long long>(f.reads),
                          static_cast<unsigned long long>(f.commands));
            floorCounts = text;
            std::snprintf(text, sizeof text, "%.0f", f.modelledMs());
            floorMs = text;
            std::snprintf(text, sizeof text, "%+.0f %%", 100.0 * (t.modelledMs() / f.modelledMs() - 1.0));
            over = text;
        }
        const std::string board = std::to_string(row.mapper) + (row.wiring.empty() ? "" : " " + row.wiring);
        std::printf("| %s | %s | %s | %llu (%s) | %llu (%s) | %.0f | %s | %s | %s | %s |\n", board.c_str(),
                    kb(row.prg).c_str(), kb(row.chr).c_str(), static_cast<unsigned long long>(t.reads),
                    kb(t.readBytes).c_str(), static_cast<unsigned long long>(t.commands), kb(t.commandBytes).c_str(),
                    t.modelledMs(), floorCounts.c_str(), floorMs.c_str(), over.c_str(), same ? "same" : "DIFFERS");
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
