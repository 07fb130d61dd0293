/*
 * Applies the rules to a plain cell array, reading neighbours through windows clipped to the
 * board. CanClone and IsJump test a move without changing anything; MakeMove does not repeat those
 * tests, but places the piece and lets CaptureAround turn the neighbours. SideCanMove stops at the
 * first empty cell within reach.
 */
#include "rules.h"

#include <algorithm>
#include <cstdlib>

namespace morvane {

namespace {

Window WindowOfRadius(int cell, int radius) {
  const int row = RowOf(cell);
  const int col = ColOf(cell);
  // Clipping keeps every index on the board: cell 0 with radius 2 gives rows 0 to 2 and columns 0
  // to 2.
  return {std::max(0, row - radius), std::min(kSize - 1, row + radius), std::max(0, col - radius),
          std::min(kSize - 1, col + radius)};
}

}  // namespace

Window Window3x3(int cell) {
  return WindowOfRadius(cell, 1);
}
Window Window5x5(int cell) {
  return WindowOfRadius(cell, 2);
}

int Distance(int a, int b) {
  return std::max(std::abs(RowOf(a) - RowOf(b)), std::abs(ColOf(a) - ColOf(b)));
}

bool CanClone(const BoardCells& board, int side, int to) {
  if (board[to] != kEmpty) return false;
  const Window w = Window3x3(to);
  for (int r = w.firstRow; r <= w.lastRow; ++r)
    for (int c = w.firstCol; c <= w.lastCol; ++c)
      if (board[CellIndex(r, c)] == side) return true;
  return false;
}

bool IsJump(const BoardCells& board, int side, int from, int to) {
  return board[from] == side && board[to] == kEmpty && Distance(from, to) == 2;
}

int CaptureAround(BoardCells& board, int side, int to) {
  const int other = OtherSide(side);
  int turned = 0;
  const Window w = Window3x3(to);
  for (int r = w.firstRow; r <= w.lastRow; ++r) {
    for (int c = w.firstCol; c <= w.lastCol; ++c) {
      std::uint8_t& cell = board[CellIndex(r, c)];
      // The window includes `to` itself, which MakeMove has already set to `side`, so it is not
      // counted as turned.
      if (cell == other) {
        cell = static_cast<std::uint8_t>(side);
        ++turned;
      }
    }
  }
  return turned;
}

int MakeMove(BoardCells& board, int side, int from, int to) {
  if (from != kNoCell) board[from] = kEmpty;
  board[to] = static_cast<std::uint8_t>(side);
  return CaptureAround(board, side, to);
}

bool SideCanMove(const BoardCells& board, int side) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (board[cell] != side) continue;
    // Two cells is the reach of a jump and covers clones too, so one empty cell here is a legal
    // move.
    const Window w = Window5x5(cell);
    for (int r = w.firstRow; r <= w.lastRow; ++r)
      for (int c = w.firstCol; c <= w.lastCol; ++c)
        if (board[CellIndex(r, c)] == kEmpty) return true;
  }
  return false;
}

}  // namespace morvane
