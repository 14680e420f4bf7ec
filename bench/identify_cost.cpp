// What identification by reading costs and how much of the title table it finds: every title row
// whose mapper has a board model is made into a cartridge (random bytes with the row's CRC-32s) and
// identified with nothing typed in, on a virtual reader that counts its transactions. Prints the
// share found, and the mean and worst modelled time on a full-speed reader (1 ms per transaction
// plus 0.8 MB/s), each row counting once, as each title does.
//
//     identify_cost [--mapper N] [--scripts DIR] [--allow-low-writes]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QString>

#include "counting_volume.h"
#include "device/device_link.h"
#include "devsim/board_factory.h"
#include "devsim/virtual_reader.h"
#include "session/identification.h"
#include "support/crc_forge.h"
#include "support/title_cartridge.h"

namespace {

using benchsupport::Traffic;

struct Outcome {
    bool found = false;
    bool foundWithLowWrites = false;
    bool chrUnchecked = false;
    Traffic traffic;
    size_t trials = 0;
};

Identification identifyOn(const TitleEntry& row, const SearchOptions& options, Traffic* traffic)
{
    benchsupport::CountedReaderAtF reader(
        std::make_shared<devsim::VirtualReader>(devsim::makeBoard(row.mapper, testsupport::cartridgeOfTitle(row))));
    const Identification result = identifyCartridge(false, ReaderChoice::Afresh, &options);
    *traffic = reader.counted->traffic();
    return result;
}

bool identifies(const Identification& result, const TitleEntry& row)
{
    return result.outcome == IdentifyOutcome::Known && result.info.prgCrc32 == row.prgCrc32
           && result.info.chrCrc32 == row.chrCrc32;
}

Outcome measure(const TitleEntry& row, SearchOptions options)
{
    Outcome outcome;
    Identification result = identifyOn(row, options, &outcome.traffic);
    outcome.trials = result.search.mappersTried.size();
    outcome.found = identifies(result, row);
    outcome.chrUnchecked = outcome.found && result.search.chrUnchecked;
    const auto& heldBack = result.search.mappersHeldBack;
    if (!outcome.found && !options.lowWritesAllowed
        && std::find(heldBack.begin(), heldBack.end(), row.mapper) != heldBack.end()) {
        options.lowWritesAllowed = true;
        Traffic again;
        result = identifyOn(row, options, &again);
        outcome.foundWithLowWrites = identifies(result, row);
    }
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    int onlyMapper = -1;
    SearchOptions options;
    options.scriptsFolder = QStringLiteral(CARTOVEX_MAPPER_DIR);
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--mapper") && i + 1 < argc)
            onlyMapper = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--scripts") && i + 1 < argc)
            options.scriptsFolder = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--allow-low-writes"))
            options.lowWritesAllowed = true;
        else {
            std::fprintf(stderr, "usage: identify_cost [--mapper N] [--scripts DIR] [--allow-low-writes]\n");
            return 2;
        }
    }
    const std::vector<int> modelled = devsim::modelledMappers();
    struct PerMapper {
        int rows = 0;
        int found = 0;
        int foundWithLowWrites = 0;
        double totalMs = 0;
        double worstMs = 0;
    };
    std::map<int, PerMapper> perMapper;
    int rows = 0;
    int modelledRows = 0;
    int found = 0;
    int foundWithLowWrites = 0;
    int chrUnchecked = 0;
    double totalMs = 0;
    double worstMs = 0;
    std::string worstTitle;
    for (size_t i = 0; i < titleTableSize; ++i) {
        const TitleEntry& row = titleTable[i];
        if (onlyMapper >= 0 && row.mapper != onlyMapper)
            continue;
        ++rows;
        if (std::find(modelled.begin(), modelled.end(), row.mapper) == modelled.end() || row.prgKb <= 0)
            continue;
        ++modelledRows;
        const Outcome outcome = measure(row, options);
        const double ms = outcome.traffic.modelledMs();
        PerMapper& m = perMapper[row.mapper];
        ++m.rows;
        m.found += outcome.found ? 1 : 0;
        m.foundWithLowWrites += outcome.foundWithLowWrites ? 1 : 0;
        m.totalMs += ms;
        m.worstMs = std::max(m.worstMs, ms);
        found += outcome.found ? 1 : 0;
        foundWithLowWrites += outcome.foundWithLowWrites ? 1 : 0;
        chrUnchecked += outcome.chrUnchecked ? 1 : 0;
        totalMs += ms;
        if (ms > worstMs) {
            worstMs = ms;
            worstTitle = QString::fromUtf16(row.englishTitle).toStdString() + " (mapper " + std::to_string(row.mapper)
                         + ", " + std::to_string(outcome.trials) + " boards tried)";
        }
    }
    std::printf("%-7s %5s %6s %9s %10s %10s\n", "mapper", "rows", "found", "low-found", "mean ms", "worst ms");
    for (const auto& [mapper, m] : perMapper)
        std::printf("%-7d %5d %6d %9d %10.0f %10.0f\n", mapper, m.rows, m.found, m.foundWithLowWrites,
                    m.totalMs / m.rows, m.worstMs);
    std::printf("\ntitle rows: %d; with a board model: %d\n", rows, modelledRows);
    if (modelledRows == 0)
        return 1;
    std::printf("found with nothing typed in: %d (%.1f %% of modelled rows, %.1f %% of all rows)\n", found,
                100.0 * found / modelledRows, 100.0 * found / rows);
    std::printf("  of them by a PRG that one title alone has, the CHR left to the dump's verdict: %d\n", chrUnchecked);
    std::printf("found once writes below $8000 are allowed: %d more (%.1f %% of modelled rows in all)\n",
                foundWithLowWrites, 100.0 * (found + foundWithLowWrites) / modelledRows);
    std::printf("modelled time per identification: mean %.0f ms, worst %.0f ms (%s)\n", totalMs / modelledRows,
                worstMs, worstTitle.c_str());
    return 0;
}
