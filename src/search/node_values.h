// The values that need no search below them: a leaf, a node whose move takes the other side's
// last pieces, and what a move is worth once the value after it is known.
#pragma once

#include "search/bitboard.h"
#include "search/neighbour_counts.h"
#include "search/score_rules.h"

namespace morvane {

// All cells within distance 2 of the set, the set included.
constexpr Bitboard Reach(Bitboard b) {
  return Dilate(Dilate(b));
}

// The destinations (of `dests`) next to every piece of `opp`: a move there takes them all.
inline Bitboard TakesAll(Bitboard opp, Bitboard dests) {
  if (PopCount(opp) > 8) return 0;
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

}  // namespace morvane
