// For every cell at once, how many pieces of a set stand next to it: four bit planes of a count
// 0 to 8, added up from the eight shifted copies of the set.
#pragma once

#include "search/bitboard.h"

namespace morvane {

struct NeighbourCounts {
  Bitboard plane[4];  // bit k of each cell's count
};

inline NeighbourCounts CountNeighbours(Bitboard pieces) {
  // A cell gets a 1 in each copy that holds the piece in one of its eight directions.
  const Bitboard west = (pieces << 1) & kNotFirstColumn;
  const Bitboard east = (pieces >> 1) & kNotLastColumn;
  const Bitboard north = (pieces << kSize) & kAllCells;
  const Bitboard south = pieces >> kSize;
  const Bitboard northWest = (pieces << (kSize + 1)) & kNotFirstColumn & kAllCells;
  const Bitboard northEast = (pieces << (kSize - 1)) & kNotLastColumn & kAllCells;
  const Bitboard southWest = (pieces >> (kSize - 1)) & kNotFirstColumn;
  const Bitboard southEast = (pieces >> (kSize + 1)) & kNotLastColumn;

  // Carry-save adders: three inputs of one weight give a sum of that weight and a carry of the
  // next.
  auto add = [](Bitboard a, Bitboard b, Bitboard c, Bitboard& carry) {
    const Bitboard ab = a ^ b;
    carry = (a & b) | (c & ab);
    return ab ^ c;
  };
  Bitboard c1, c2, c3, c4, c5;
  const Bitboard s1 = add(west, east, north, c1);
  const Bitboard s2 = add(south, northWest, northEast, c2);
  const Bitboard s3 = southWest ^ southEast;
  c3 = southWest & southEast;
  const Bitboard ones = add(s1, s2, s3, c4);
  const Bitboard t = add(c1, c2, c3, c5);
  const Bitboard twos = t ^ c4;
  const Bitboard fours1 = t & c4;
  return {{ones, twos, c5 ^ fours1, c5 & fours1}};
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
