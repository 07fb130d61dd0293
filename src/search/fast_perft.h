// Perft on bitboards: the same count as PlainPerft, fast enough to check the move generator.
#pragma once

#include <cstdint>
#include <limits>

#include "game/board.h"
#include "search/bitboard.h"

namespace morvane {

namespace detail {

// A clone into each cell, and one jump per pair of cells two apart: of such a pair only one cell
// can hold the mover's piece with the other empty.
constexpr std::uint64_t MovesBound() {
  std::uint64_t ends = 0;
  for (int cell = 0; cell < kCells; ++cell)
    ends += static_cast<std::uint64_t>(PopCount(kRing2[cell]));
  return kCells + ends / 2;
}

constexpr int DeepestSafeDepth(std::uint64_t movesBound) {
  int depth = 0;
  for (std::uint64_t count = 1; count <= std::numeric_limits<std::uint64_t>::max() / movesBound;
       count *= movesBound)
    ++depth;
  return depth;
}

}  // namespace detail

// No position has more legal moves than this.
inline constexpr std::uint64_t kMovesBound = detail::MovesBound();
// The deepest perft whose count surely fits the 64 bits it is counted in.
inline constexpr int kMaxPerftDepth = detail::DeepestSafeDepth(kMovesBound);

std::uint64_t FastPerft(const BoardCells& board, int side, int depth);

}  // namespace morvane
