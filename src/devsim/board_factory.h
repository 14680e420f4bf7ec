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

// Flash cartridges, erased and switched on: our flash NROM for mapper 0 and UNROM 512 for mapper 30.
std::unique_ptr<Board> makeFlashBoard(int mapper, size_t prgSize, size_t chrSize, std::shared_ptr<SimClock> clock,
                                      uint64_t eraseMs);

} // namespace devsim
