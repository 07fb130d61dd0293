// For every cell at once, how many pieces of a set stand in its 3 x 3 window, the cell itself
// included: at an empty cell, the pieces next to it, which is all the search asks. Four bit
// planes of a count 0 to 9.
#pragma once

#include "search/bitboard.h"

namespace morvane {

struct NeighbourCounts {
  Bitboard plane[4];  // bit k of each cell's count
};

// The window is three cells of a row summed, then three such row sums: fewer operations than
// adding up the eight neighbours one by one.
inline NeighbourCounts CountWindows(Bitboard pieces) {
  const Bitboard west = (pieces << 1) & kNotFirstColumn;
  const Bitboard east = (pieces >> 1) & kNotLastColumn;
  const Bitboard pair = west ^ pieces;
  const Bitboard row0 = pair ^ east;  // a row's sum, 0 to 3, bit 0
  const Bitboard row1 = (west & pieces) | (east & pair);

  const Bitboard north0 = (row0 << kSize) & kAllCells;
  const Bitboard south0 = row0 >> kSize;
  const Bitboard north1 = (row1 << kSize) & kAllCells;
  const Bitboard south1 = row1 >> kSize;

  const Bitboard ends0 = north0 ^ south0;
  const Bitboard ones = ends0 ^ row0;
  const Bitboard carry = (north0 & south0) | (row0 & ends0);  // of weight 2
  const Bitboard ends1 = north1 ^ south1;
  const Bitboard twosOfRows = ends1 ^ row1;
  const Bitboard foursOfRows = (north1 & south1) | (row1 & ends1);
  const Bitboard twos = twosOfRows ^ carry;
  const Bitboard fours = twosOfRows & carry;
  return {{ones, twos, foursOfRows ^ fours, foursOfRows & fours}};
}

// The highest count among the cells of `cells` (not empty); leaves in `cells` those that have it.
inline int HighestCount(const NeighbourCounts& counts, Bitboard& cells) {
  int count = 0;
  for (int k = 3; k >= 0; --k) {
    const Bitboard with = cells & counts.plane[k];
    if (with) {
      cells = with;
      count |= 1 << k;
    }
  }
  return count;
}

}  // namespace morvane
