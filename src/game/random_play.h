// Seeded random positions for tests and the benchmark: the same seed gives the same position on
// every machine.
#pragma once

#include <cstdint>

#include "position_text.h"

namespace morvane {

// SplitMix64: small, and its sequence is fixed by its definition, so a seed that a failing test
// prints replays the same numbers on every machine and library. The one generator of our tests,
// the benchmark and the stress player.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // 0 to n - 1, n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // low to high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // True `chance` times in 100.
  bool Percent(int chance) { return Below(100) < chance; }

  // A raw draw, as the standard's generators give one. Their distributions and std::shuffle
  // differ between libraries: use Below and its kin where a seed must replay.
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() { return Next(); }

 private:
  std::uint64_t state_;
};

// The initial position after up to `plies` random legal moves, Red first; stops where the side to
// move is stuck.
Position RandomGame(std::uint64_t seed, int plies);

// `empties` empty cells, the others Red or Blue (in a proportion drawn from the seed), and a
// random side to move.
Position RandomFill(std::uint64_t seed, int empties);

// `empties` empty cells, exactly `oppPieces` pieces of the side not to move (random), the mover's
// pieces in all the other cells.
Position RandomFillWithCounts(std::uint64_t seed, int empties, int oppPieces);

// Leaves `side` its first `keep` pieces in scan order; the others change colour.
void ThinOut(Position& position, int side, int keep);

}  // namespace morvane
