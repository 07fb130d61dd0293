/*
 * Checks the bit-sliced window counts against a plain per-cell count on seeded random sets, then
 * checks the highest-count selection against a simple scan over those counts.
 */
#include "search/bitboard.h"

#include <gtest/gtest.h>

#include "game/random_play.h"

namespace morvane {
namespace {

// Bit k of the count sits in plane k, so a full nine-cell window reads 1001: planes 0 and 3 set.
int CountAt(const NeighbourCounts& counts, int cell) {
  int count = 0;
  for (int k = 0; k < 4; ++k) count |= static_cast<int>(counts.plane[k] >> cell & 1) << k;
  return count;
}

TEST(NeighbourCounts, AgreeWithCountingTheWindowCellByCell) {
  SeededRandom random(11);
  for (int round = 0; round < 2000; ++round) {
    // Sparse, dense and full sets.
    Bitboard pieces = random.Next() & kAllCells;
    if (round % 3 == 1) pieces &= random.Next();
    if (round % 3 == 2) pieces |= random.Next() & kAllCells;
    if (round == 0) pieces = kAllCells;
    const NeighbourCounts counts = CountWindows(pieces);
    for (int k = 0; k < 4; ++k) ASSERT_EQ(counts.plane[k] & ~kAllCells, 0u);
    for (int cell = 0; cell < kCells; ++cell)
      ASSERT_EQ(CountAt(counts, cell), PopCount((kAdjacent[cell] | Bit(cell)) & pieces))
          << round << ' ' << cell;

    Bitboard cells = random.Next() & kAllCells;
    // With no candidates the scan below would leave `want` at -1.
    if (!cells) continue;
    int want = -1;
    Bitboard wantCells = 0;
    for (Bitboard c = cells; c; c = WithoutLowest(c)) {
      const int n = CountAt(counts, LowestCell(c));
      if (n > want) {
        want = n;
        wantCells = 0;
      }
      if (n == want) wantCells |= Bit(LowestCell(c));
    }
    // Narrows `cells` in place to those tied for the highest count, so the expected set had to be
    // built first.
    ASSERT_EQ(HighestCount(counts, cells), want);
    ASSERT_EQ(cells, wantCells);
  }
}

}  // namespace
}  // namespace morvane
