// Small helpers for building boards in tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "game/board.h"
#include "game/moves.h"
#include "game/rules.h"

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
inline BoardCells RandomBoard(std::mt19937& rng, int emptyPercent) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> colour(kRed, kBlue);
  BoardCells board;
  for (std::uint8_t& cell : board)
    cell = percent(rng) < emptyPercent ? kEmpty : static_cast<std::uint8_t>(colour(rng));
  return board;
}

// The cells not in `taken`, in a seeded random order.
inline std::vector<int> ShuffledOtherCells(std::initializer_list<int> taken, std::mt19937& rng) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (std::find(taken.begin(), taken.end(), cell) == taken.end()) cells.push_back(cell);
  std::shuffle(cells.begin(), cells.end(), rng);
  return cells;
}

// A position reached by `plies` seeded random legal moves from the initial position; `side` is
// then the side to move.
inline BoardCells PlayedPosition(unsigned seed, int plies, int& side) {
  std::mt19937 rng(seed);
  BoardCells board = InitialBoard();
  side = kRed;
  for (int ply = 0; ply < plies; ++ply) {
    const std::vector<Move> moves = LegalMoves(board, side);
    if (moves.empty()) break;
    const Move move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
    MakeMove(board, side, move.from, move.to);
    side = OtherSide(side);
  }
  return board;
}

}  // namespace morvane::test
