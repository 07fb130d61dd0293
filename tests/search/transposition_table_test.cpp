#include "search/transposition_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/random_play.h"
#include "search/bitboard.h"

namespace morvane {
namespace {

TEST(TranspositionTable, GivesBackWhatWasStoredForEveryMove) {
  TranspositionTable table(std::size_t{1} << 20);
  SeededRandom random(3);
  // Every destination with the clone and each jump source, and no move at all.
  for (int to = 0; to < kCells; ++to) {
    for (int from = -1; from < kCells; ++from) {
      if (from != kNoCell && !(kRing2[to] & Bit(from))) continue;
      const Bitboard own = random.Next() & kAllCells;
      const Bitboard opp = random.Next() & kAllCells & ~own;
      const int value = random.Below(254) - 127;
      const int remaining = random.Below(7);
      const Bound bound = static_cast<Bound>(1 + random.Below(3));
      table.Store(own, opp, remaining, bound, value, from, to);
      const TableHit hit = table.Probe(own, opp);
      ASSERT_TRUE(hit.found);
      EXPECT_EQ(hit.from, from);
      EXPECT_EQ(hit.to, to);
      EXPECT_EQ(hit.value, value);
      EXPECT_EQ(hit.remaining, remaining);
      EXPECT_EQ(hit.bound, bound);
    }
  }
  table.Store(5, 10, 3, Bound::kUpper, kNoCell, kNoCell, kNoCell);
  EXPECT_EQ(table.Probe(5, 10).to, kNoCell);
}

TEST(TranspositionTable, MatchesOnlyTheSamePosition) {
  TranspositionTable table(std::size_t{1} << 20);
  table.Store(0b1011, 0b0100, 2, Bound::kExact, 7, kNoCell, 1);
  EXPECT_TRUE(table.Probe(0b1011, 0b0100).found);
  // The same cells with the colours swapped, one cell more or less: other positions.
  EXPECT_FALSE(table.Probe(0b0100, 0b1011).found);
  EXPECT_FALSE(table.Probe(0b1011, 0b1100).found);
  EXPECT_FALSE(table.Probe(0b0011, 0b0100).found);
}

TEST(TranspositionTable, ClearForgetsEverythingAlsoAcrossTheWrapAround) {
  TranspositionTable table(std::size_t{1} << 20);
  for (int round = 0; round < 300; ++round) {
    const Bitboard own = Bit(round % kCells);
    const Bitboard opp = Bit((round + 7) % kCells);
    table.Store(own, opp, 1, Bound::kLower, round % 100, kNoCell, kNoCell);
    ASSERT_TRUE(table.Probe(own, opp).found) << round;
    table.Clear();
    ASSERT_FALSE(table.Probe(own, opp).found) << round;
  }
}

// Pages of this process in memory, from /proc/self/statm.
long ResidentPages() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident;
}

TEST(TranspositionTable, TouchesOnlyTheMemoryItUses) {
  // 64 MiB: any clearing at start would bring all of it in.
  const long before = ResidentPages();
  TranspositionTable table(std::size_t{64} << 20);
  const long made = ResidentPages();
  EXPECT_LT(made - before, 256) << "pages brought in by making the table";
  SeededRandom random(5);
  for (int i = 0; i < 1000; ++i) {
    const Bitboard own = random.Next() & kAllCells;
    const Bitboard opp = random.Next() & kAllCells & ~own;
    EXPECT_FALSE(table.Probe(own, opp).found);
    table.Store(own, opp, 3, Bound::kExact, i % 100, kNoCell, 0);
    ASSERT_TRUE(table.Probe(own, opp).found);
  }
  // A thousand entries touch at most a thousand of its 16384 pages (and, under a sanitizer, the
  // shadow of those).
  EXPECT_LT(ResidentPages() - made, 4096);
}

}  // namespace
}  // namespace morvane
