/*
 * Recovers a move by comparing two boards: the one newly filled cell gives destination and mover,
 * a second pass must explain each other difference, and the origin's reach is checked last.
 */
#include "move_summary.h"

#include "rules.h"

namespace morvane {

std::optional<MoveSummary> SummarizeMove(const BoardCells& before, const BoardCells& after) {
  MoveSummary move;
  int filled = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (before[cell] == kEmpty && after[cell] != kEmpty) {
      move.to = cell;
      move.mover = after[cell];
      ++filled;
    }
  }
  if (filled != 1) return std::nullopt;
  // The mover is known only after the first pass; with exactly one filled cell it is a piece, not
  // kEmpty.
  const std::uint8_t other = static_cast<std::uint8_t>(OtherSide(move.mover));
  int emptied = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (before[cell] == after[cell]) continue;
    if (cell == move.to) continue;
    if (before[cell] == move.mover && after[cell] == kEmpty) {
      move.from = cell;
      ++emptied;
    } else if (before[cell] == other && after[cell] == move.mover && Distance(cell, move.to) == 1) {
      ++move.turned;
    } else {
      return std::nullopt;
    }
  }
  if (emptied > 1) return std::nullopt;
  // With no emptied cell the clone's source is unknown, so `before` must allow a clone to that
  // cell.
  const bool legal = move.from == kNoCell ? CanClone(before, move.mover, move.to)
                                          : Distance(move.from, move.to) == 2;
  if (!legal) return std::nullopt;
  return move;
}

std::string CellName(int cell) {
  if (cell < 0 || cell >= kCells) return {};
  // Cell 9 is column 2, row 1, hence "c2".
  return {static_cast<char>('a' + ColOf(cell)), static_cast<char>('1' + RowOf(cell))};
}

}  // namespace morvane
