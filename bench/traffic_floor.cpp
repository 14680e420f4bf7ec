#include "traffic_floor.h"

#include <algorithm>
#include <map>
#include <utility>

namespace benchsupport {
namespace {

constexpr uint32_t KB = 1024;
constexpr uint32_t kSector = 512;
constexpr uint32_t kSearchRead = 2 * KB;
constexpr int kWritesPerCommand = 8;

WindowPlan fixed()
{
    return {0, 0, 0, 0};
}
WindowPlan banks(uint32_t spanKb, int writes, uint32_t tailKb = 0, int setup = 0, int restore = -1)
{
    return {spanKb * KB, writes, setup, restore < 0 ? writes : restore, tailKb * KB, spanKb * KB};
}
// Registers written as two nibbles whose high one changes every other setting.
WindowPlan nibbles(WindowPlan plan)
{
    plan.alternate = plan.writes / 2;
    plan.writes -= plan.alternate;
    return plan;
}
// A setting made of several registers, the smallest of which selects bankKb.
WindowPlan registers(uint32_t bankKb, WindowPlan plan)
{
    plan.bank = bankKb * KB;
    return plan;
}

// Banks inside outer blocks of blockKb, each block selected by writes more.
WindowPlan outer(uint32_t blockKb, int writes, WindowPlan plan)
{
    plan.block = blockKb * KB;
    plan.blockWrites = writes;
    return plan;
}

// Bank registers as each board's public documentation gives them; a plan per way worth weighing.
const std::map<std::pair<int, std::string>, BoardLayout>& layouts()
{
    // MMC3 and the Namco 108 boards with 2 KB + 1 KB CHR registers behind a select/data pair: R0/R1
    // show 4 KB for four writes, or all six registers 8 KB for twelve.
    const BoardLayout mmc3 = {{registers(8, banks(16, 4, 16))}, {registers(2, banks(4, 4)), registers(1, banks(8, 12))}};
    // VRC2/VRC4: two 8 KB PRG registers, eight 1 KB CHR registers of two nibble writes each.
    // VRC2/VRC4: the PRG mode set once; CHR nibbles written where they change.
    const BoardLayout vrc24 = {{registers(8, banks(16, 2, 16, 1, 2))},
                               {nibbles(registers(1, banks(8, 16))), nibbles(registers(1, banks(4, 8)))}};
    const BoardLayout bandai = {{banks(16, 1, 16)}, {registers(1, banks(8, 8))}};
    const BoardLayout taito = {{registers(8, banks(16, 2, 16))}, {registers(1, banks(8, 6))}};
    const BoardLayout x1 = {{registers(8, banks(24, 3, 8))}, {registers(1, banks(8, 6))}};
    const BoardLayout namco163 = {{registers(8, banks(24, 3, 8))}, {registers(1, banks(8, 8))}};
    const BoardLayout latch32 = {{banks(32, 1)}, {banks(8, 1)}};
    const BoardLayout conflict16 = {{banks(16, 1, 16)}, {banks(8, 1)}, true};
    // MMC3's CHR plans with the outer bank written beside R0/R1 (37), every 128 KB.
    const std::vector<WindowPlan> mmc3Outer128 = {outer(128, 3, mmc3.chr[0]), outer(128, 3, mmc3.chr[1])};
    static const std::map<std::pair<int, std::string>, BoardLayout> all = {
        {{0, ""}, {{fixed()}, {fixed()}}},
        // MMC1: 32 KB PRG mode set once (a reset and the control register), a PRG register of five
        // serial writes per setting; the reset brings mode 3 back. CHR in 8 KB mode, as it powers on.
        {{1, ""}, {{banks(32, 5, 0, 6, 6)}, {banks(8, 5)}}},
        {{2, ""}, {{banks(16, 1, 16)}, {}, true}},
        {{3, ""}, {{fixed()}, {banks(8, 1)}, true}},
        {{4, ""}, mmc3},
        // MMC5: PRG mode 0 (32 KB through $5117), set once and put back with $5117; CHR mode 0 (8 KB
        // through $5127) with the upper bank bits cleared once.
        {{5, ""}, {{banks(32, 1, 0, 1, 2)}, {banks(8, 1, 0, 2, 1)}}},
        // A script cannot tell AOROM from AMROM, so it searches on both.
        {{7, ""}, {{banks(32, 1)}, {}, true}},
        // MMC2/MMC4: both latch registers of a pattern table hold the same bank, as reading the
        // tiles $FD/$FE flips the latch mid-read.
        {{9, ""}, {{banks(8, 1, 24)}, {registers(4, banks(8, 4))}}},
        {{10, ""}, {{banks(16, 1, 16)}, {registers(4, banks(8, 4))}}},
        {{11, ""}, {{banks(32, 1)}, {banks(8, 1)}, true}},
        // Mapper 16 covers the FCG ($6000) and the LZ93D50 ($8000), which a script cannot tell apart:
        // every write goes to both.
        {{16, ""}, {{banks(16, 2, 16)}, {registers(1, banks(8, 16)), registers(1, banks(4, 8))}}},
        {{18, ""}, {{registers(8, banks(24, 6, 8))}, {registers(1, banks(8, 16)), registers(1, banks(4, 8))}}},
        {{19, ""}, namco163},
        {{21, ""}, vrc24},
        // VRC2a drops the low bit of a CHR bank: the low nibbles of eight slots stay put.
        {{22, ""}, {{registers(8, banks(16, 2, 16, 1, 2))}, {registers(1, banks(8, 8, 0, 8, 16))}}},
        {{23, ""}, vrc24},
        // VRC6: a 16 KB and an 8 KB register show 24 KB only from an even bank, so 16 KB per setting;
        // the last one with the 8 KB register too. CHR mode set once.
        {{24, ""}, {{registers(8, banks(16, 1, 16, 0, 2))}, {registers(1, banks(8, 8, 0, 1))}}},
        {{25, ""}, vrc24},
        {{26, ""}, {{registers(8, banks(16, 1, 16, 0, 2))}, {registers(1, banks(8, 8, 0, 1))}}},
        // UNROM 512: a script cannot tell the ROM wiring (bus conflicts) from the flash one.
        {{30, ""}, {{banks(16, 1, 16)}, {}, true}},
        {{32, ""}, {{registers(8, banks(16, 2, 16, 1, 2))}, {registers(1, banks(8, 8))}}},
        {{33, ""}, taito},
        {{34, "BNROM"}, {{banks(32, 1)}, {}, true}},
        {{34, "NINA-001"}, {{banks(32, 1)}, {registers(4, banks(8, 2))}}},
        // PAL-ZZ: MMC3 inside outer blocks of 64 KB (the last game's 128 KB block has one setting more)
        // and 128 KB of CHR, the outer latch opened and closed through $A001 in the same command.
        {{37, ""}, {{outer(64, 3, registers(8, banks(16, 4, 16)))}, mmc3Outer128}},
        {{48, ""}, taito},
        // RAMBO-1: three 8 KB PRG registers show 24 KB; its CHR in MMC3's 2 KB mode.
        {{64, ""}, {{registers(8, banks(24, 6, 8))}, mmc3.chr}},
        // The H3001 model decodes PRG registers at $8000 and $A000 only, with $C000 fixed as on the G-101.
        {{65, ""}, {{registers(8, banks(16, 2, 16, 1, 2))}, {registers(1, banks(8, 8))}}},
        {{66, ""}, {{banks(32, 1)}, {banks(8, 1)}, true}},
        {{67, ""}, {{banks(16, 1, 16)}, {registers(2, banks(8, 4))}}},
        {{68, ""}, {{banks(16, 1, 16)}, {registers(2, banks(8, 4))}}},
        {{69, ""}, {{registers(8, banks(24, 6, 8))}, {registers(1, banks(8, 16)), registers(1, banks(4, 8))}}},
        {{70, ""}, conflict16},
        {{71, ""}, {{banks(16, 1, 16)}, {}, true}},
        // The Jaleco latches load on a rising strobe bit: two writes per bank.
        {{72, ""}, {{banks(16, 2, 16)}, {banks(8, 2)}, true}},
        {{73, ""}, {{banks(16, 1, 16)}, {}}},
        {{75, ""}, {{registers(8, banks(24, 3, 8))}, {registers(4, banks(8, 3))}}},
        {{76, ""}, {{registers(8, banks(16, 4, 16))}, {registers(2, banks(8, 8))}}},
        {{77, ""}, {{banks(32, 1)}, {banks(2, 1)}, true}},
        {{78, ""}, conflict16},
        {{79, ""}, latch32},
        {{80, ""}, x1},
        {{82, ""}, x1},
        // The VRC7 boards decode their second registers on different lines, which a script cannot tell
        // apart: each odd bank goes to both places before the even one.
        {{85, ""}, {{registers(8, banks(24, 4, 8))}, {registers(1, banks(8, 12)), registers(1, banks(4, 6))}}},
        {{86, ""}, latch32},
        {{87, ""}, {{fixed()}, {banks(8, 1)}}},
        // CHR A16 follows PPU A12: the first 64 KB through R0/R1, the second through R2-R5 (4 KB for
        // eight writes), on average six writes per 4 KB.
        {{88, ""}, {{registers(8, banks(16, 4, 16))}, {registers(1, banks(4, 6))}}},
        {{89, ""}, conflict16},
        {{92, ""}, {{banks(16, 2, 16)}, {banks(8, 2)}, true}},
        {{93, ""}, {{banks(16, 1, 16)}, {}, true}},
        {{94, ""}, {{banks(16, 1, 16)}, {}, true}},
        {{95, ""}, mmc3},
        {{96, ""}, {{banks(32, 1)}, {}, true}},
        {{97, ""}, {{banks(16, 1)}, {}}},
        {{113, ""}, latch32},
        {{118, ""}, mmc3},
        {{119, ""}, mmc3},
        {{140, ""}, latch32},
        {{146, ""}, latch32},
        {{148, ""}, {{banks(32, 1)}, {banks(8, 1)}, true}},
        {{152, ""}, conflict16},
        {{153, ""}, {{banks(16, 1, 16)}, {}}},
        {{154, ""}, {{registers(8, banks(16, 4, 16))}, {registers(1, banks(4, 6))}}},
        {{155, ""}, {{banks(32, 5, 0, 6, 6)}, {banks(8, 5)}}},
        {{159, ""}, bandai},
        // The first bank is fixed at $8000: read with bank 1 behind it, as a fixed last bank is.
        {{180, ""}, {{banks(16, 1, 16)}, {}, true}},
        {{184, ""}, {{fixed()}, {banks(8, 1)}}},
        // Left out: the search for the chip-select value that shows the CHR ROM, which the image
        // does not give. The dump looks at the pattern tables under each of the four values, six
        // searches of 8 KB a look, as a search returns one value's place.
        {{185, ""}, {{fixed()}, {fixed()}, true}},
        // Bank 0 is fixed at $C000 behind the switched window, so it is read alone, without a write.
        {{186, ""}, {{banks(16, 1, 16)}, {}}},
        {{188, ""}, {{banks(16, 1, 16)}, {}, true}},
        {{206, ""}, mmc3},
        {{207, ""}, x1},
        {{210, ""}, namco163},
        {{228, ""}, {{banks(32, 1)}, {banks(8, 1)}}},
        // Quattro: three settings per 64 KB block, the block written with the first.
        {{232, ""}, {{outer(64, 1, banks(16, 1, 16))}, {}, true}},
    };
    return all;
}

Traffic walk(const WindowPlan& plan, uint32_t size, bool busConflict);

// Each block walked as a memory of its own, one restore at the end. The first block is the one the
// outer bank powers on with; every later one has its outer writes with its first setting, and on a
// board with bus conflicts their value searched.
Traffic walkBlocks(const WindowPlan& plan, uint32_t size, bool busConflict)
{
    WindowPlan part = plan;
    part.block = 0;
    part.restore = 0;
    WindowPlan later = part;
    later.setup += plan.blockWrites;
    Traffic t;
    for (uint32_t done = 0; done < size; done += plan.block) {
        const Traffic b = walk(done == 0 ? part : later, std::min(plan.block, size - done), busConflict);
        t.reads += b.reads;
        t.readBytes += b.readBytes;
        t.commands += b.commands;
        t.commandBytes += b.commandBytes;
        if (busConflict && done != 0) {
            ++t.reads;
            t.readBytes += kSearchRead;
        }
    }
    const uint64_t restore = static_cast<uint64_t>(plan.restore + plan.blockWrites);
    t.commands += (restore + kWritesPerCommand - 1) / kWritesPerCommand;
    t.commandBytes += restore * kSector;
    return t;
}

Traffic walk(const WindowPlan& plan, uint32_t size, bool busConflict)
{
    Traffic t;
    if (size == 0)
        return t;
    if (plan.block != 0 && size > plan.block)
        return walkBlocks(plan, size, busConflict);
    if (plan.span == 0) {
        for (uint32_t done = 0; done < size; done += 32 * KB) {
            ++t.reads;
            t.readBytes += std::min(size - done, 32 * KB);
        }
        return t;
    }
    const uint32_t switched = size > plan.tail ? size - plan.tail : size;
    const uint32_t span = std::min(plan.span, switched);
    const uint32_t settings = (switched + span - 1) / span;
    t.reads = settings;
    t.readBytes = size;
    if (size <= std::max(plan.bank ? plan.bank : plan.span, plan.tail))
        return t;
    auto commandsFor = [](uint64_t writes) { return (writes + kWritesPerCommand - 1) / kWritesPerCommand; };
    uint64_t writes = 0;
    for (uint32_t setting = 0; setting < settings; ++setting) {
        const uint64_t w = static_cast<uint64_t>(plan.writes) + (setting % 2 == 0 ? plan.alternate : 0)
                           + (setting == 0 ? plan.setup : 0);
        t.commands += commandsFor(w);
        writes += w;
    }
    t.commands += commandsFor(static_cast<uint64_t>(plan.restore));
    t.commandBytes = (writes + plan.restore) * kSector;
    if (busConflict) {  // bank 0 goes first and needs no search: ANDing cannot set a bit
        t.reads += settings - 1;
        t.readBytes += (settings - 1) * kSearchRead;
    }
    return t;
}

Traffic cheapest(const std::vector<WindowPlan>& plans, uint32_t size, bool busConflict)
{
    Traffic best;
    bool first = true;
    for (const WindowPlan& plan : plans) {
        const Traffic t = walk(plan, size, busConflict);
        if (first || t.modelledMs() < best.modelledMs())
            best = t;
        first = false;
    }
    return best;
}

Traffic operator+(Traffic a, const Traffic& b)
{
    a.reads += b.reads;
    a.readBytes += b.readBytes;
    a.commands += b.commands;
    a.commandBytes += b.commandBytes;
    return a;
}

} // namespace

bool boardLayout(int mapper, const std::string& wiring, BoardLayout* layout)
{
    const auto& all = layouts();
    auto found = all.find({mapper, wiring});
    if (found == all.end())
        found = all.find({mapper, ""});
    if (found == all.end())
        return false;
    *layout = found->second;
    return true;
}

Traffic jobOverhead()
{
    Traffic t;
    t.reads = 3;  // the status file at each find, the probe
    t.readBytes = 2 * 2 * KB + 8 * KB;
    t.commands = 2;
    t.commandBytes = 2 * kSector;
    return t;
}

Traffic floorTraffic(const BoardLayout& layout, uint32_t prgSize, uint32_t chrSize)
{
    return jobOverhead() + cheapest(layout.prg, prgSize, layout.busConflict)
           + cheapest(layout.chr, chrSize, layout.busConflict);
}

} // namespace benchsupport
