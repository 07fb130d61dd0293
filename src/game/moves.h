// Legal moves in the order the search scans them, and a plain perft over them.
#pragma once

#include <cstdint>
#include <vector>

#include "board.h"

namespace morvane {

struct Move {
  std::int8_t from;  // kNoCell for a clone
  std::int8_t to;
  bool operator==(const Move&) const = default;
};

// Destinations 0 to 48; for each, the clone first, then the jumps in the scan of its 5 x 5 window.
std::vector<Move> LegalMoves(const BoardCells& board, int side);

// Move sequences of exactly `depth` plies; a side that cannot move ends the line and counts
// nothing.
std::uint64_t PlainPerft(const BoardCells& board, int side, int depth);

}  // namespace morvane
