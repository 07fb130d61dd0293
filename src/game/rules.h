// The rules: windows around a cell, legal moves, captures, and whether a side can move.
#pragma once

#include "board.h"

namespace morvane {

// Rows and columns of a window, bounds included; scanned row by row, each row from the left.
struct Window {
  int firstRow;
  int lastRow;
  int firstCol;
  int lastCol;
};

Window Window3x3(int cell);
Window Window5x5(int cell);

// Chebyshev distance of two cells.
int Distance(int a, int b);

bool CanClone(const BoardCells& board, int side, int to);
bool IsJump(const BoardCells& board, int side, int from, int to);
int CaptureAround(BoardCells& board, int side, int to);
// from = kNoCell for a clone; the caller has checked legality. Returns the pieces turned.
int MakeMove(BoardCells& board, int side, int from, int to);
bool SideCanMove(const BoardCells& board, int side);

}  // namespace morvane
