// The fewest device transactions a board's register layout allows for a dump: one sector per
// register write, up to eight writes per command, at most 32 KB of PRG and 8 KB of CHR read at
// once, plus what every job costs before its script runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "counting_volume.h"

namespace benchsupport {

// One way of walking a memory through its windows.
struct WindowPlan {
    uint32_t span;      // bytes one setting shows, in order (0: the memory has no banks)
    int writes;         // register writes per setting
    int setup;          // writes once before the second setting (a mode), folded into its command
    int restore;        // writes that put the registers back after the last read
    uint32_t tail = 0;  // bytes fixed after the window, read with the last setting
    uint32_t bank = 0;  // the smallest bank one of its registers selects (0: the span)
    int alternate = 0;  // writes more on every other setting, the first included (high nibbles)
    uint32_t block = 0;   // the bytes of one outer bank, walked one after another (0: none)
    int blockWrites = 0;  // writes that select an outer bank: with a block's first setting, and to restore
};

struct BoardLayout {
    std::vector<WindowPlan> prg;
    std::vector<WindowPlan> chr;  // empty: CHR RAM only
    bool busConflict = false;     // every bank write needs a search of 2 KB first
};

// The layout of a board model (wiring "" for its default); false when none is written down.
bool boardLayout(int mapper, const std::string& wiring, BoardLayout* layout);

// What a job costs before its script runs: the device found and initialised twice (the job's
// preparation and its worker) and the probe read of CPU $E000-$FFFF.
Traffic jobOverhead();

// The floor of a dump of these sizes: overhead plus the cheapest plan of each memory. A memory no
// larger than one bank (or than the fixed tail) reads the same whatever the registers hold, and
// is read without a write; otherwise every setting is written, the first included, since a
// board's registers are not known when it is switched on.
Traffic floorTraffic(const BoardLayout& layout, uint32_t prgSize, uint32_t chrSize);

} // namespace benchsupport
