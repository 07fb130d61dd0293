// How many legal moves a position can have at most: what a search's move lists and perft's
// overflow check are sized by.
#pragma once

#include "search/bitboard.h"

namespace morvane {

namespace detail {

// A clone into each cell, and one jump per pair of cells two apart: of such a pair only one cell
// can hold the mover's piece with the other empty.
constexpr int MovesBound() {
  int ends = 0;
  for (int cell = 0; cell < kCells; ++cell) ends += PopCount(kRing2[cell]);
  return kCells + ends / 2;
}

}  // namespace detail

// No position has more legal moves than this.
inline constexpr int kMaxMoves = detail::MovesBound();

}  // namespace morvane
