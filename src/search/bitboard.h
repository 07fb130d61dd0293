// The board as two 49-bit sets, bit i = cell i, and the masks of the cells around each cell.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/board.h"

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

namespace detail {

constexpr Bitboard ColumnMask(int col) {
  Bitboard mask = 0;
  for (int row = 0; row < kSize; ++row) mask |= Bit(CellIndex(row, col));
  return mask;
}

constexpr int Abs(int x) {
  return x < 0 ? -x : x;
}

constexpr Bitboard RingMask(int cell, int distance) {
  Bitboard mask = 0;
  for (int other = 0; other < kCells; ++other) {
    const int dr = Abs(RowOf(other) - RowOf(cell));
    const int dc = Abs(ColOf(other) - ColOf(cell));
    if ((dr > dc ? dr : dc) == distance) mask |= Bit(other);
  }
  return mask;
}

constexpr std::array<Bitboard, kCells> RingTable(int distance) {
  std::array<Bitboard, kCells> table{};
  for (int cell = 0; cell < kCells; ++cell) table[cell] = RingMask(cell, distance);
  return table;
}

}  // namespace detail

constexpr Bitboard kNotFirstColumn = kAllCells & ~detail::ColumnMask(0);
constexpr Bitboard kNotLastColumn = kAllCells & ~detail::ColumnMask(kSize - 1);

// Cells at distance exactly 1 (the 3 x 3 window without the cell) and exactly 2.
inline constexpr std::array<Bitboard, kCells> kAdjacent = detail::RingTable(1);
inline constexpr std::array<Bitboard, kCells> kRing2 = detail::RingTable(2);

// The set together with every cell at distance 1 from it.
constexpr Bitboard Dilate(Bitboard b) {
  const Bitboard row = b | ((b << 1) & kNotFirstColumn) | ((b >> 1) & kNotLastColumn);
  return row | ((row << kSize) & kAllCells) | (row >> kSize);
}

// Iterates over the cells of a set in scan order: for (Bitboard s = set; s; s &= s - 1).
constexpr Bitboard WithoutLowest(Bitboard b) {
  return b & (b - 1);
}

// The cells of `set` from the lowest cell of `first` (not empty) on.
constexpr Bitboard FromLowest(Bitboard set, Bitboard first) {
  return set & ~((first & (0 - first)) - 1);
}

}  // namespace morvane
