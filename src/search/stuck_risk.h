// Where a move might leave the other side without a move. The frontier's cut may skip a move only
// when the other side is sure to keep one, and this tells, for all destinations at once, where
// that is sure.
#pragma once

#include <array>

#include "search/bitboard.h"
#include "search/node_values.h"

namespace morvane {

namespace detail {

constexpr std::array<Bitboard, kCells> Within2Table() {
  std::array<Bitboard, kCells> table{};
  for (int cell = 0; cell < kCells; ++cell) table[cell] = Reach(Bit(cell));
  return table;
}

}  // namespace detail

// The cells within distance 2 of each cell, the cell included.
inline constexpr std::array<Bitboard, kCells> kWithin2 = detail::Within2Table();

// The cells next to every piece of `pieces` (not empty).
inline Bitboard NextToAll(Bitboard pieces) {
  Bitboard w = kAdjacent[LowestCell(pieces)];
  for (Bitboard p = WithoutLowest(pieces); p && w; p = WithoutLowest(p))
    w &= kAdjacent[LowestCell(p)];
  return w;
}

// The destinations after a move into which `opp` (the side not moving) might have no move; after
// a move into any other empty cell it has one. Why: a move into t fills t, frees at most a cell
// and turns exactly the pieces of `opp` next to t. Take an empty cell e that `opp` can reach now.
// If t is not e and some piece that reaches e is not next to t, that piece stays and e stays
// empty, so `opp` can still move there. So only e itself and the cells next to all of e's
// reachers are at risk; of two such cells e, only the destinations at risk for both are.
inline Bitboard MayLeaveStuck(Bitboard opp, Bitboard empty) {
  const Bitboard targets = Reach(opp) & empty;
  if (!targets) return kAllCells;
  const int first = LowestCell(targets);
  const Bitboard risk = Bit(first) | NextToAll(opp & kWithin2[first]);
  const int last = 63 - std::countl_zero(targets);
  if (last == first) return risk;
  return risk & (Bit(last) | NextToAll(opp & kWithin2[last]));
}

}  // namespace morvane
