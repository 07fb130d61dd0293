// The board as two 49-bit sets, bit i = cell i: the masks of the cells around each cell, the sets
// grown by a cell, the counts of pieces around every cell at once, and a position seen from the
// side to move.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/board.h"

// Debian's amd64 baseline has no popcnt, and without it counting pieces takes half the search's
// time: every function of the search is built for both, and the loader picks one for the
// processor.
// ThreadSanitizer's runtime is not yet up when the loader runs the choice, so its build has none.
#if defined(__x86_64__) && !defined(__POPCNT__) && !defined(__SANITIZE_THREAD__)
#define MORVANE_POPCNT_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define MORVANE_POPCNT_CLONES
#endif

namespace morvane {

using Bitboard = std::uint64_t;

constexpr Bitboard kAllCells = (Bitboard{1} << kCells) - 1;

constexpr Bitboard Bit(int cell) {
  return Bitboard{1} << cell;
}

constexpr int PopCount(Bitboard b) {
  return std::popcount(b);
}

// Lowest cell of a non-empty set; the scan order of cells is the order of their bits.
constexpr int LowestCell(Bitboard b) {
  return std::countr_zero(b);
}

// Iterates over the cells of a set in scan order: for (Bitboard s = set; s; s &= s - 1).
constexpr Bitboard WithoutLowest(Bitboard b) {
  return b & (b - 1);
}

// The cells of `set` from the lowest cell of `first` (not empty) on.
constexpr Bitboard FromLowest(Bitboard set, Bitboard first) {
  return set & ~((first & (0 - first)) - 1);
}

namespace detail {

constexpr Bitboard ColumnMask(int col) {
  Bitboard mask = 0;
  for (int row = 0; row < kSize; ++row) mask |= Bit(CellIndex(row, col));
  return mask;
}

constexpr int Abs(int x) {
  return x < 0 ? -x : x;
}

constexpr int Distance(int a, int b) {
  const int dr = Abs(RowOf(a) - RowOf(b));
  const int dc = Abs(ColOf(a) - ColOf(b));
  return dr > dc ? dr : dc;
}

// The cells at a distance from each cell: exactly `distance`, or up to it with `orCloser`.
constexpr std::array<Bitboard, kCells> RingTable(int distance, bool orCloser) {
  std::array<Bitboard, kCells> table{};
  for (int cell = 0; cell < kCells; ++cell) {
    for (int other = 0; other < kCells; ++other) {
      const int d = Distance(cell, other);
      if (d == distance || (orCloser && d < distance)) table[cell] |= Bit(other);
    }
  }
  return table;
}

}  // namespace detail

constexpr Bitboard kNotFirstColumn = kAllCells & ~detail::ColumnMask(0);
constexpr Bitboard kNotLastColumn = kAllCells & ~detail::ColumnMask(kSize - 1);

// Cells at distance exactly 1 (the 3 x 3 window without the cell) and exactly 2.
inline constexpr std::array<Bitboard, kCells> kAdjacent = detail::RingTable(1, false);
inline constexpr std::array<Bitboard, kCells> kRing2 = detail::RingTable(2, false);
// The cells within distance 2 of each cell, the cell included.
inline constexpr std::array<Bitboard, kCells> kWithin2 = detail::RingTable(2, true);

// The set together with every cell at distance 1 from it.
constexpr Bitboard Dilate(Bitboard b) {
  const Bitboard row = b | ((b << 1) & kNotFirstColumn) | ((b >> 1) & kNotLastColumn);
  return row | ((row << kSize) & kAllCells) | (row >> kSize);
}

// All cells within distance 2 of the set, the set included.
constexpr Bitboard Reach(Bitboard b) {
  return Dilate(Dilate(b));
}

// The cells next to every piece of `pieces` (not empty).
inline Bitboard NextToAll(Bitboard pieces) {
  Bitboard w = kAdjacent[LowestCell(pieces)];
  for (Bitboard p = WithoutLowest(pieces); p && w; p = WithoutLowest(p))
    w &= kAdjacent[LowestCell(p)];
  return w;
}

// For every cell at once, how many pieces of a set stand in its 3 x 3 window, the cell itself
// included: at an empty cell, the pieces next to it, which is all the search asks. Four bit
// planes of a count 0 to 9.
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

// A position seen from the side to move: its pieces and the other side's.
struct PositionBits {
  Bitboard own = 0;
  Bitboard opp = 0;
};

inline PositionBits ToBits(const BoardCells& board, int side) {
  PositionBits bits;
  for (int cell = 0; cell < kCells; ++cell) {
    if (board[cell] == side) {
      bits.own |= Bit(cell);
    } else if (board[cell] != kEmpty) {
      bits.opp |= Bit(cell);
    }
  }
  return bits;
}

}  // namespace morvane
