// The order in which a node of the fast search tries its moves: the table's move first, then by
// gain (2 per piece turned, 1 more for a clone), most first; among equal counts of pieces turned
// the clones before the jumps, each in scan order. The order only brings cut-offs sooner: a
// node's value is a maximum, whatever the order. Without a hint the gains never rise, which the
// frontier's cut relies on.
#pragma once

#include "search/bitboard.h"
#include "search/moves_bound.h"
#include "search/neighbour_counts.h"

namespace morvane {

struct Candidate {
  int from;  // kNoCell for a clone
  int to;    // kNoCell for no move
};

// Hands each move of the position but `skip` (none when its `to` is kNoCell) and its gain to
// `tryMove` in falling gain, as above, until it returns true (the node is done with). `dests`:
// the empty cells within two cells of `own`; `near`: those next to it. Always inlined, so that
// the search's popcnt build keeps the whole node in one function.
template <typename TryMove>
[[gnu::always_inline]] inline void PickOrderedMoves(Bitboard own, Bitboard opp, Bitboard dests,
                                                    Bitboard near, Candidate skip,
                                                    TryMove&& tryMove) {
  const bool hasSkip = skip.to != kNoCell;
  auto skipped = [&](int from, int to) { return hasSkip && from == skip.from && to == skip.to; };
  const NeighbourCounts counts = CountWindows(opp);
  for (Bitboard left = dests; left;) {
    Bitboard most = left;
    const int turned = HighestCount(counts, most);
    left &= ~most;
    for (Bitboard d = most & near; d; d = WithoutLowest(d)) {
      const int to = LowestCell(d);
      if (!skipped(kNoCell, to) && tryMove(Candidate{kNoCell, to}, 2 * turned + 1)) return;
    }
    for (Bitboard d = most; d; d = WithoutLowest(d)) {
      const int to = LowestCell(d);
      for (Bitboard s = kRing2[to] & own; s; s = WithoutLowest(s)) {
        const int from = LowestCell(s);
        if (!skipped(from, to) && tryMove(Candidate{from, to}, 2 * turned)) return;
      }
    }
  }
}

// The gain of a move: 2 per piece turned, 1 more for a clone.
inline int GainOf(Candidate move, Bitboard opp) {
  return 2 * PopCount(kAdjacent[move.to] & opp) + (move.from == kNoCell ? 1 : 0);
}

// `hint` first unless its `to` is kNoCell (it must be a move of this position), then the others
// as PickOrderedMoves hands them.
template <typename TryMove>
[[gnu::always_inline]] inline void PickMoves(Bitboard own, Bitboard opp, Bitboard dests,
                                             Bitboard near, Candidate hint, TryMove&& tryMove) {
  if (hint.to != kNoCell && tryMove(hint, GainOf(hint, opp))) return;
  // Only now: a hint that ends the node leaves the counts unneeded.
  PickOrderedMoves(own, opp, dests, near, hint, tryMove);
}

}  // namespace morvane
