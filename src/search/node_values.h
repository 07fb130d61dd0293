// What a node of the fast search is worth without a search below it: a leaf, a node whose move
// takes the other side's last pieces, and where a move might leave the other side stuck, which
// the frontier's stop must not pass over.
#pragma once

#include "search/bitboard.h"
#include "search/score_rules.h"

namespace morvane {

// A move turns at most the eight cells next to its destination.
constexpr int kMostTurned = 8;

// The destinations (of `dests`) next to every piece of `opp`: a move there takes them all. With
// more pieces than a move can turn there is none, and the loop is not worth running.
inline Bitboard TakesAll(Bitboard opp, Bitboard dests) {
  if (PopCount(opp) > kMostTurned) return 0;
  Bitboard w = dests;
  for (Bitboard p = opp; p && w; p = WithoutLowest(p)) w &= kAdjacent[LowestCell(p)];
  return w;
}

// The best gain (2 per piece turned, 1 more for a clone) of a move into one of `dests`, which is
// not empty; `near` holds the clone destinations. A clone among the cells that turn the most is
// the best; else a jump there is, as a clone elsewhere turns at least one piece fewer.
inline int BestGain(Bitboard opp, Bitboard dests, Bitboard near) {
  Bitboard most = dests;
  const int turned = HighestCount(CountWindows(opp), most);
  return 2 * turned + ((most & near) != 0);
}

// The value of a node with no plies left: the best difference of counts after one move.
inline int LeafValue(Bitboard own, Bitboard opp) {
  const Bitboard empty = kAllCells & ~(own | opp);
  const Bitboard near = Dilate(own) & empty;
  const Bitboard dests = Reach(own) & empty;
  if (dests == 0) return kNothing;
  return PopCount(own) - PopCount(opp) + BestGain(opp, dests, near);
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
