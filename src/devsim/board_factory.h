// Boards by iNES mapper number, for tests, tools and the mountable reader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devsim/banked_board.h"
#include "devsim/board.h"
#include "devsim/sim_clock.h"

namespace devsim {

// The wirings a mapper number covers; the first is the default. Empty for a mapper we do not model.
std::vector<std::string> boardVariants(int mapper);
std::vector<int> modelledMappers();

// The board switched on, as a cartridge is in its slot; nullptr for an unknown mapper or variant.
std::unique_ptr<Board> makeBoard(int mapper, Cartridge cartridge, const std::string& variant = {});

// Flash cartridges, erased and switched on, for an image of prgSize bytes of PRG: our flash NROM for
// mapper 0 (always 32 KB of PRG flash and 8 KB of CHR flash) and UNROM 512 for mapper 30, whose
// chip is the smallest of 128, 256 and 512 KB that holds prgSize (0: 512 KB). nullptr for another
// mapper. A larger image does not fit the chip it gets.
std::unique_ptr<Board> makeFlashBoard(int mapper, size_t prgSize, std::shared_ptr<SimClock> clock, uint64_t eraseMs);

} // namespace devsim
