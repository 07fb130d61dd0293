// The moves of a position as the fast search sees them: how many there can be, what each gains,
// and the order in which a node tries them.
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

// No position has more legal moves than this: what a search's move lists and perft's overflow
// check are sized by.
inline constexpr int kMaxMoves = detail::MovesBound();

struct Candidate {
  int from;  // kNoCell for a clone
  int to;    // kNoCell for no move
};

inline constexpr Candidate kNoMove{kNoCell, kNoCell};

// The gain of a move: 2 per piece turned, 1 more for a clone.
inline int GainOf(Candidate move, Bitboard opp) {
  return 2 * PopCount(kAdjacent[move.to] & opp) + (move.from == kNoCell ? 1 : 0);
}

struct PickedMove : Candidate {
  int gain;
};

// Hands out the moves of a position but `skip` (a move the node has tried already, or kNoMove)
// one by one, by gain, most first; among equal counts of pieces turned the clones before the
// jumps, each in scan order. The order only brings cut-offs sooner: a node's value is a maximum,
// whatever the order; but the gains never rise, which the frontier's stop relies on. Always
// inlined, so that the search's popcnt build keeps the whole node in one function.
class MovePicker {
 public:
  // `dests`: the empty cells within two cells of `own`; `near`: those next to it.
  [[gnu::always_inline]] MovePicker(Bitboard own, Bitboard opp, Bitboard dests, Bitboard near,
                                    Candidate skip)
      : own_(own), near_(near), left_(dests), skip_(skip), counts_(CountWindows(opp)) {}

  // Puts the next move into `move`; false once there is none left.
  [[gnu::always_inline]] bool Next(PickedMove& move) {
    // The jumps' sources come first in the test only: they are set once the group's clones are
    // all out.
    for (;;) {
      if (sources_) {
        const int from = LowestCell(sources_);
        sources_ = WithoutLowest(sources_);
        if (!IsSkipped(from, jumpTo_)) {
          move = {{from, jumpTo_}, jumpGain_};
          return true;
        }
      } else if (clones_) {
        const int to = LowestCell(clones_);
        clones_ = WithoutLowest(clones_);
        if (!IsSkipped(kNoCell, to)) {
          move = {{kNoCell, to}, jumpGain_ + 1};
          return true;
        }
      } else if (jumpDests_) {
        jumpTo_ = LowestCell(jumpDests_);
        jumpDests_ = WithoutLowest(jumpDests_);
        sources_ = kRing2[jumpTo_] & own_;
      } else if (left_) {
        // The destinations that turn the most of those left.
        Bitboard most = left_;
        jumpGain_ = 2 * HighestCount(counts_, most);
        left_ &= ~most;
        clones_ = most & near_;
        jumpDests_ = most;
      } else {
        return false;
      }
    }
  }

 private:
  bool IsSkipped(int from, int to) const { return to == skip_.to && from == skip_.from; }

  const Bitboard own_;
  const Bitboard near_;
  Bitboard left_;  // destinations not yet reached in the order
  const Candidate skip_;
  const NeighbourCounts counts_;
  int jumpGain_ = 0;  // of a jump into the current group of destinations
  Bitboard clones_ = 0;
  Bitboard jumpDests_ = 0;
  int jumpTo_ = kNoCell;
  Bitboard sources_ = 0;  // of the jumps into jumpTo_
};

}  // namespace morvane
