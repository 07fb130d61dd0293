// Small helpers for building boards in tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/random_play.h"

namespace morvane::test {

// A board filled with `fill`, then Red on `red` and Blue on `blue`.
inline BoardCells MakeBoard(std::initializer_list<int> red, std::initializer_list<int> blue,
                            std::uint8_t fill = kEmpty) {
  BoardCells board;
  board.fill(fill);
  for (int cell : red) board[cell] = kRed;
  for (int cell : blue) board[cell] = kBlue;
  return board;
}

inline BoardCells InitialBoard() {
  return MakeBoard({0, 48}, {6, 42});
}

// Each cell empty with probability emptyPercent / 100, otherwise Red or Blue with equal chance.
inline BoardCells RandomBoard(SeededRandom& random, int emptyPercent) {
  BoardCells board;
  for (std::uint8_t& cell : board)
    cell = random.Percent(emptyPercent) ? kEmpty
                                        : static_cast<std::uint8_t>(random.Between(kRed, kBlue));
  return board;
}

// The cells not in `taken`, in a seeded random order.
inline std::vector<int> ShuffledOtherCells(std::initializer_list<int> taken, SeededRandom& random) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (std::find(taken.begin(), taken.end(), cell) == taken.end()) cells.push_back(cell);
  // Fisher-Yates by hand: std::shuffle's order differs between libraries.
  for (int i = static_cast<int>(cells.size()) - 1; i > 0; --i)
    std::swap(cells[i], cells[random.Below(i + 1)]);
  return cells;
}

}  // namespace morvane::test
