/*
 * Lists moves by destination rather than by piece, and counts move sequences by recursing over
 * that list.
 */
#include "moves.h"

#include "rules.h"

namespace morvane {

std::vector<Move> LegalMoves(const BoardCells& board, int side) {
  std::vector<Move> moves;
  for (int to = 0; to < kCells; ++to) {
    if (board[to] != kEmpty) continue;
    // One entry stands for a clone from whichever neighbour, as the resulting board is the same.
    if (CanClone(board, side, to)) moves.push_back({kNoCell, static_cast<std::int8_t>(to)});
    const Window w = Window5x5(to);
    for (int r = w.firstRow; r <= w.lastRow; ++r) {
      for (int c = w.firstCol; c <= w.lastCol; ++c) {
        const int from = CellIndex(r, c);
        if (IsJump(board, side, from, to))
          moves.push_back({static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)});
      }
    }
  }
  return moves;
}

std::uint64_t PlainPerft(const BoardCells& board, int side, int depth) {
  if (depth == 0) return 1;
  std::uint64_t total = 0;
  // A stuck side has an empty list, so the total stays 0; at depth 1 the total is the number of
  // legal moves.
  for (const Move& move : LegalMoves(board, side)) {
    BoardCells next = board;
    MakeMove(next, side, move.from, move.to);
    total += PlainPerft(next, OtherSide(side), depth - 1);
  }
  return total;
}

}  // namespace morvane
