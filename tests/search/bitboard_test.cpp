/*
 * Checks the bitboard masks and set operations against Distance, the plain cell-by-cell measure.
 * One test tries each pair of cells; the other builds the expected neighbourhoods of random sets
 * bit by bit.
 */
#include "search/bitboard.h"

#include <gtest/gtest.h>

#include "game/random_play.h"
#include "game/rules.h"

namespace morvane {
namespace {

TEST(Bitboard, MasksHoldTheCellsAtDistanceOneAndTwo) {
  for (int a = 0; a < kCells; ++a) {
    for (int b = 0; b < kCells; ++b) {
      EXPECT_EQ((kAdjacent[a] >> b & 1) != 0, Distance(a, b) == 1) << a << ' ' << b;
      EXPECT_EQ((kRing2[a] >> b & 1) != 0, Distance(a, b) == 2) << a << ' ' << b;
      EXPECT_EQ((kWithin2[a] >> b & 1) != 0, Distance(a, b) <= 2) << a << ' ' << b;
    }
  }
}

TEST(Bitboard, DilateAndReachAddTheCellsWithinOneAndTwo) {
  SeededRandom random(5);
  for (int round = 0; round < 500; ++round) {
    Bitboard set = random.Next() & kAllCells;
    // Each extra AND can only remove cells, so the sets range from dense to sparse: round 7 thins
    // three times, round 8 not at all.
    for (int k = 0; k < round % 4; ++k) set &= random.Next();
    Bitboard one = 0;
    Bitboard two = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      for (Bitboard s = set; s; s = WithoutLowest(s)) {
        const int d = Distance(cell, LowestCell(s));
        if (d <= 1) one |= Bit(cell);
        if (d <= 2) two |= Bit(cell);
      }
    }
    ASSERT_EQ(Dilate(set), one) << round;
    ASSERT_EQ(Reach(set), two) << round;
  }
}

}  // namespace
}  // namespace morvane
