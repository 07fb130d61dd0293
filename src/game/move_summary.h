// A finished move read back from the board before and after it: who moved, where, and how many
// pieces turned over.
#pragma once

#include <optional>
#include <string>

#include "board.h"

namespace morvane {

struct MoveSummary {
  std::uint8_t mover = kEmpty;
  int from = kNoCell;  // kNoCell for a clone
  int to = kNoCell;
  int turned = 0;
  bool operator==(const MoveSummary&) const = default;
};

// Nothing when `after` is not one move away from `before` (a new game, say).
std::optional<MoveSummary> SummarizeMove(const BoardCells& before, const BoardCells& after);

// "a1" for the top left cell to "g7" for the bottom right: columns by letter, rows from the top.
std::string CellName(int cell);

}  // namespace morvane
