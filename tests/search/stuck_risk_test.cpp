#include "search/node_values.h"

#include <gtest/gtest.h>

#include "game/random_play.h"

namespace morvane {
namespace {

// Every destination of `own` on random boards with few empty cells, the other side sometimes
// thinned out: wherever the other side has no move left after a move there, the destination is
// among those at risk.
TEST(StuckRisk, HoldsEveryDestinationAfterWhichTheOtherSideIsStuck) {
  SeededRandom random(29);
  int stuck = 0;
  int safe = 0;
  for (int round = 0; round < 20000; ++round) {
    const Bitboard empty = random.Next() & random.Next() & random.Next() & kAllCells;
    Bitboard opp = random.Next() & kAllCells & ~empty;
    if (round % 2 == 0) opp &= random.Next() & random.Next();
    const Bitboard own = kAllCells & ~(empty | opp);
    const Bitboard risk = MayLeaveStuck(opp, empty);
    for (Bitboard d = empty; d; d = WithoutLowest(d)) {
      const int to = LowestCell(d);
      const Bitboard captured = kAdjacent[to] & opp;
      const Bitboard left = opp ^ captured;
      // A clone frees nothing, a jump frees its source: the other side is stuck after a jump
      // only if it is stuck after the clone into the same cell too.
      const Bitboard emptyAfter = empty & ~Bit(to);
      const bool reachable = (kAdjacent[to] | kRing2[to]) & own;
      if (!reachable) continue;
      if ((Reach(left) & emptyAfter) == 0) {
        ++stuck;
        ASSERT_TRUE(risk >> to & 1) << round << ' ' << to;
      } else if (!(risk >> to & 1)) {
        ++safe;
      }
    }
  }
  EXPECT_GT(stuck, 100);
  EXPECT_GT(safe, 100000);
}

}  // namespace
}  // namespace morvane
