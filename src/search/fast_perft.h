// Perft on bitboards: the same count as PlainPerft, fast enough to check the move generator.
#pragma once

#include <cstdint>
#include <limits>

#include "game/board.h"
#include "search/move_picker.h"

namespace morvane {

namespace detail {

constexpr int DeepestSafeDepth(std::uint64_t movesBound) {
  int depth = 0;
  for (std::uint64_t count = 1; count <= std::numeric_limits<std::uint64_t>::max() / movesBound;
       count *= movesBound)
    ++depth;
  return depth;
}

}  // namespace detail

// The deepest perft whose count surely fits the 64 bits it is counted in.
inline constexpr int kMaxPerftDepth = detail::DeepestSafeDepth(kMaxMoves);

std::uint64_t FastPerft(const BoardCells& board, int side, int depth);

}  // namespace morvane
