#include "session/identification_search.h"

#include <algorithm>
#include <map>
#include <set>

#include "cartdb/crc32.h"
#include "device/bus_operations.h"
#include "device/device_link.h"
#include "formats/probe.h"
#include "session/job_preparation.h"
#include "session/mapper_scripts.h"
#include "session/save_ram_check.h"
#include "session/trial_job.h"

namespace {

constexpr uint32_t kPrgView = 0x8000;
constexpr uint32_t kPrgViewSize = 0x8000;
constexpr uint32_t kChrViewSize = 0x2000;
constexpr uint32_t kSaveRamAddress = 0x6000;
constexpr uint32_t kSaveRamSize = 0x2000;
constexpr int32_t kKb = 1024;
constexpr int32_t kNoMapper = 255;

int32_t prgBytes(const TitleEntry& title)
{
    return title.prgKb * kKb;
}

int32_t chrBytes(const TitleEntry& title)
{
    return title.chrKb * kKb;
}

// scripted as mappersWithScripts lists it.
bool scriptFor(const std::vector<bool>& scripted, int32_t mapper)
{
    return mapper >= 0 && static_cast<size_t>(mapper) < scripted.size() && scripted[static_cast<size_t>(mapper)];
}

bool readFully(BusRead read, uint32_t address, std::vector<uint8_t>* bytes)
{
    const auto size = static_cast<uint32_t>(bytes->size());
    return read && read(address, bytes->data(), size) == size;
}

// What the power-on view shows: the CRC-32 of its whole 32 KB, of each 16 KB half and of the 8 KB
// key (a mapper-0 board mirrors a smaller PRG through all of it), and of the 8 KB of CHR.
struct PowerOnView {
    uint32_t whole = 0;
    uint32_t low = 0;
    uint32_t high = 0;
    uint32_t key = 0;
    uint32_t chr = 0;

    bool showsPrg(const TitleEntry& title) const
    {
        switch (title.prgKb) {
        case 32: return title.prgCrc32 == whole;
        case 16: return title.prgCrc32 == low || title.prgCrc32 == high;
        case 8: return title.prgCrc32 == key;
        default: return false;
        }
    }
    // CHR RAM has nothing to show; more than 8 KB of CHR needs a trial.
    bool showsChr(const TitleEntry& title) const
    {
        return title.chrKb == 0 || (title.chrKb == 8 && title.chrCrc32 == chr);
    }
};

class Search {
public:
    Search(uint32_t probeKey, const GameTables& tables, const SearchOptions& options)
        : key_(probeKey), tables_(tables), options_(options)
    {
        for (size_t i = 0; i < tables.titleCount; ++i) {
            Sizes& largest = titleSizes_[tables.titles[i].mapper];
            largest.prgKb = std::max(largest.prgKb, tables.titles[i].prgKb);
            largest.chrKb = std::max(largest.chrKb, tables.titles[i].chrKb);
        }
    }

    SearchReport run();

private:
    // Reads CPU $8000-$FFFF and PPU $0000-$1FFF and holds the rows to them; false when the search
    // ends here. needChr gets the rows whose PRG it shows but whose CHR needs a trial.
    bool lookAtPowerOnView(std::map<int32_t, std::vector<const TitleEntry*>>* needChr);
    // The CHR trials of those rows, then every candidate board's trials, until one finds the title.
    void runTrials(const std::map<int32_t, std::vector<const TitleEntry*>>& needChr);
    // A trial's outcome into the report: false once the search is over (found, or ended otherwise).
    bool found(const TitleEntry* row);
    // The rows of mapper whose PRG a trial has to find.
    std::vector<const TitleEntry*> rowsOf(int32_t mapper) const;
    // Whether a trial can look for row: a title row, or a catalogue entry that adds only CRCs to a
    // board the title table has (no larger dump) or whose board only the catalogue has.
    bool trialFits(const TitleEntry& row) const;
    bool readSaveRam(std::vector<uint8_t>* bytes);
    // After a trial: false, with the report's end set, when the search must stop.
    bool afterTrial(int32_t mapper);
    // The CHR trial among rows whose PRG matched; the row it finds, or nullptr.
    const TitleEntry* chrTrial(int32_t mapper, const std::vector<const TitleEntry*>& rows);
    // How many known dumps have this PRG.
    size_t dumpsWithPrg(uint32_t prgCrc) const;
    // The PRG trial, then the CHR trial of what it matched.
    const TitleEntry* boardTrial(int32_t mapper);
    TrialJob trial(int32_t mapper, int32_t prgSize, int32_t chrSize, PrefixSearch search);
    void noteTried(int32_t mapper, const TrialJob& job);
    // Says so in the report when the user cancelled.
    bool cancelled();

    uint32_t key_;
    const GameTables& tables_;
    const SearchOptions& options_;
    SearchReport report_;
    std::vector<uint8_t> saveRam_;
    struct Sizes {
        int32_t prgKb = 0;
        int32_t chrKb = 0;
    };
    std::map<int32_t, Sizes> titleSizes_; // the largest of each mapper's title rows
};

bool powerOfTwo(int32_t kb)
{
    return kb > 0 && (kb & (kb - 1)) == 0;
}

bool Search::trialFits(const TitleEntry& row) const
{
    if (!inCatalogue(tables_, &row))
        return true;
    if (!powerOfTwo(row.prgKb) || (row.chrKb != 0 && !powerOfTwo(row.chrKb)))
        return false;
    const auto sizes = titleSizes_.find(row.mapper);
    return sizes == titleSizes_.end() || (row.prgKb <= sizes->second.prgKb && row.chrKb <= sizes->second.chrKb);
}

std::vector<const TitleEntry*> Search::rowsOf(int32_t mapper) const
{
    std::vector<const TitleEntry*> rows;
    firstNamedDump(tables_, [this, &rows, mapper](const TitleEntry& t) {
        if (t.mapper == mapper && t.prgKb > 0 && trialFits(t))
            rows.push_back(&t);
        return false;
    });
    return rows;
}

bool Search::readSaveRam(std::vector<uint8_t>* bytes)
{
    bytes->assign(kSaveRamSize, 0);
    return readFully(busOperations().cpuRead, kSaveRamAddress, bytes);
}

bool Search::cancelled()
{
    if (!device::cancelRaised())
        return false;
    report_.end = SearchEnd::Cancelled;
    return true;
}

TrialJob Search::trial(int32_t mapper, int32_t prgSize, int32_t chrSize, PrefixSearch search)
{
    return TrialJob(scriptPathIn(options_.scriptsFolder, mapper), prgSize, chrSize, key_, std::move(search),
                    options_.lowWritesAllowed, options_.alive);
}

void Search::noteTried(int32_t mapper, const TrialJob& job)
{
    auto once = [mapper](std::vector<int32_t>& list) {
        if (std::find(list.begin(), list.end(), mapper) == list.end())
            list.push_back(mapper);
    };
    once(report_.mappersTried);
    if (job.refusedWrites() > 0)
        once(report_.mappersHeldBack);
}

bool Search::afterTrial(int32_t mapper)
{
    if (cancelled())
        return false;
    std::vector<uint8_t> now;
    if (!readSaveRam(&now)) {
        report_.end = device::cancelRaised() ? SearchEnd::Cancelled : SearchEnd::ReadFailed;
        return false;
    }
    // A board that turns its work RAM off (MMC1's scripts leave it so, to keep the save from stray
    // writes) shows open bus there: the save is hidden, not changed, and is compared again once a
    // later trial shows it. One that a trial turned on is what later trials are held to.
    const bool shownBefore = !saveRamLooksAbsent(saveRam_.data(), saveRam_.size());
    const bool shownNow = !saveRamLooksAbsent(now.data(), now.size());
    if (!shownNow || !shownBefore) {
        if (shownNow)
            saveRam_ = now;
        return true;
    }
    int32_t changed = 0;
    for (size_t i = 0; i < now.size(); ++i)
        changed += now[i] != saveRam_[i] ? 1 : 0;
    if (changed != 0) {
        report_.end = SearchEnd::SaveRamChanged;
        report_.ramBytesChanged = changed;
        report_.ramChangedBy = mapper;
        return false;
    }
    return true;
}

const TitleEntry* Search::chrTrial(int32_t mapper, const std::vector<const TitleEntry*>& rows)
{
    std::map<int32_t, std::set<uint32_t>> sizes;
    for (const TitleEntry* row : rows)
        if (row->chrKb == 0)
            return row;
        else
            sizes[chrBytes(*row)].insert(row->chrCrc32);
    auto matchedRow = [&rows](const std::vector<PrefixSearch::Match>& found) -> const TitleEntry* {
        for (const PrefixSearch::Match& match : found)
            for (const TitleEntry* row : rows)
                if (chrBytes(*row) == match.size && row->chrCrc32 == match.crc)
                    return row;
        return nullptr;
    };
    // Two 8 KB banks alike are common in CHR: no stop at a repeat here. The CHR alone first; a script
    // whose CHR dump counts on what its PRG dump left behind (a multicart's outer bank) gets its PRG
    // dump before it the second time.
    int32_t refused = 0;
    for (const int32_t prgFirst : {0, prgBytes(*rows.front())}) {
        TrialJob job = trial(mapper, prgFirst, sizes.rbegin()->first, PrefixSearch(sizes, false));
        const std::vector<PrefixSearch::Match> found = job.run();
        noteTried(mapper, job);
        refused += job.refusedWrites();
        if (!afterTrial(mapper))
            return nullptr;
        if (const TitleEntry* row = matchedRow(found))
            return row;
    }
    // A board that switches its CHR by writes below $8000 cannot show it here. A whole PRG that one
    // known dump alone has (a Japanese release is both a title row and a catalogue entry) names the
    // cartridge all the same; its CHR is left to the dump's verdict.
    if (refused > 0 && sizes.size() == 1 && sizes.begin()->second.size() == 1
        && dumpsWithPrg(rows.front()->prgCrc32) == 1) {
        report_.chrUnchecked = true;
        return rows.front();
    }
    return nullptr;
}

size_t Search::dumpsWithPrg(uint32_t prgCrc) const
{
    // A Japanese release is in both tables: a dump counts once, by its CHR.
    std::set<uint32_t> chrs;
    firstNamedDump(tables_, [prgCrc, &chrs](const TitleEntry& row) {
        if (row.prgCrc32 == prgCrc)
            chrs.insert(row.chrCrc32);
        return false;
    });
    return chrs.size();
}

const TitleEntry* Search::boardTrial(int32_t mapper)
{
    const std::vector<const TitleEntry*> rows = rowsOf(mapper);
    std::map<int32_t, std::set<uint32_t>> sizes;
    for (const TitleEntry* row : rows)
        sizes[prgBytes(*row)].insert(row->prgCrc32);
    if (sizes.empty())
        return nullptr;
    TrialJob job = trial(mapper, sizes.rbegin()->first, 0, PrefixSearch(sizes, true));
    const std::vector<PrefixSearch::Match> found = job.run();
    noteTried(mapper, job);
    if (!afterTrial(mapper))
        return nullptr;
    for (const PrefixSearch::Match& match : found) {
        std::vector<const TitleEntry*> matched;
        for (const TitleEntry* row : rows)
            if (prgBytes(*row) == match.size && row->prgCrc32 == match.crc)
                matched.push_back(row);
        if (matched.empty())
            continue;
        if (const TitleEntry* row = chrTrial(mapper, matched))
            return row;
        if (report_.end != SearchEnd::NotFound)
            return nullptr;
    }
    return nullptr;
}

bool Search::lookAtPowerOnView(std::map<int32_t, std::vector<const TitleEntry*>>* needChr)
{
    const BusOperations& bus = busOperations();
    std::vector<uint8_t> prg(kPrgViewSize);
    std::vector<uint8_t> chr(kChrViewSize);
    if (!readFully(bus.cpuRead, kPrgView, &prg) || !readFully(bus.ppuRead, 0, &chr)) {
        report_.end = device::cancelRaised() ? SearchEnd::Cancelled : SearchEnd::ReadFailed;
        return false;
    }
    PowerOnView view;
    view.whole = crc32(prg.data(), prg.size());
    view.low = crc32(prg.data(), prg.size() / 2);
    view.high = crc32(prg.data() + prg.size() / 2, prg.size() / 2);
    view.key = crc32(prg.data() + kProbeAddress - kPrgView, kProbeSize);
    view.chr = crc32(chr.data(), chr.size());
    const TitleEntry* shown = firstNamedDump(tables_, [this, &view, needChr](const TitleEntry& row) {
        if (!view.showsPrg(row))
            return false;
        if (view.showsChr(row))
            return true;
        if (row.mapper != kNoMapper && trialFits(row))
            (*needChr)[row.mapper].push_back(&row);
        return false;
    });
    if (shown) {
        report_.byPowerOnView = true;
        return found(shown);
    }
    return true;
}

bool Search::found(const TitleEntry* row)
{
    if (!row)
        return report_.end == SearchEnd::NotFound;
    report_.end = SearchEnd::Found;
    report_.title = row;
    return false;
}

void Search::runTrials(const std::map<int32_t, std::vector<const TitleEntry*>>& needChr)
{
    const std::vector<bool> scripted = mappersWithScripts(options_.scriptsFolder);
    auto hasScript = [&scripted](int32_t mapper) { return scriptFor(scripted, mapper); };
    const std::vector<int32_t> candidates = trialCandidates(tables_, scripted);
    int planned = static_cast<int>(candidates.size());
    for (const auto& entry : needChr)
        planned += hasScript(entry.first) ? 1 : 0;
    int done = 0;
    auto step = [&] {
        if (options_.progress)
            options_.progress(++done, planned);
    };
    if (!readSaveRam(&saveRam_)) {
        report_.end = device::cancelRaised() ? SearchEnd::Cancelled : SearchEnd::ReadFailed;
        return;
    }
    // What the view already narrowed down comes first: only the CHR is left to find.
    for (const auto& [mapper, rows] : needChr) {
        if (!hasScript(mapper))
            continue;
        if (cancelled())
            return;
        const TitleEntry* row = chrTrial(mapper, rows);
        step();
        if (!found(row))
            return;
    }
    for (int32_t mapper : candidates) {
        if (cancelled())
            return;
        const TitleEntry* row = boardTrial(mapper);
        step();
        if (!found(row))
            return;
    }
}

SearchReport Search::run()
{
    // Rows whose PRG the view shows and whose CHR needs a trial, by mapper.
    std::map<int32_t, std::vector<const TitleEntry*>> needChr;
    if (lookAtPowerOnView(&needChr) && !options_.readOnly)
        runTrials(needChr);
    return report_;
}

} // namespace

std::vector<int32_t> trialCandidates(const GameTables& tables, const std::vector<bool>& scripted)
{
    auto byRows = [&scripted](const TitleEntry* rows, size_t count, const std::vector<int32_t>& before) {
        std::map<int32_t, int> counts;
        for (size_t i = 0; i < count; ++i) {
            const int32_t mapper = rows[i].mapper;
            if (mapper > 0 && mapper != kNoMapper && scriptFor(scripted, mapper)
                && std::find(before.begin(), before.end(), mapper) == before.end())
                ++counts[mapper];
        }
        std::vector<int32_t> order;
        for (const auto& entry : counts)
            order.push_back(entry.first);
        std::stable_sort(order.begin(), order.end(),
                         [&counts](int32_t a, int32_t b) { return counts[a] > counts[b]; });
        return order;
    };
    // The title table's mappers first; the catalogue adds trials only for mappers it alone has.
    std::vector<int32_t> order = byRows(tables.titles, tables.titleCount, {});
    const std::vector<int32_t> more = byRows(tables.catalogue, tables.catalogueCount, order);
    order.insert(order.end(), more.begin(), more.end());
    return order;
}

SearchReport searchByReading(uint32_t probeKey, const GameTables& tables, const SearchOptions& options)
{
    return Search(probeKey, tables, options).run();
}

CartridgeInfo cartridgeFromTitle(const TitleEntry& title)
{
    CartridgeInfo info;
    info.title = title.englishTitle;
    info.date = title.date;
    info.publisher = title.publisher;
    info.localTitle = title.localTitle;
    info.mirroring = title.mirroring;
    info.prgCrc32 = title.prgCrc32;
    info.prgSize = prgBytes(title);
    info.chrCrc32 = title.chrCrc32;
    info.chrSize = chrBytes(title);
    info.mapper = title.mapper;
    info.notes = title.notes;
    return info;
}
