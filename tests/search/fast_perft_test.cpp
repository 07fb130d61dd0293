#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "game/moves.h"
#include "game/random_play.h"
#include "search/fast_perft.h"

namespace morvane {
namespace {

TEST(FastPerft, MatchesPlainPerftOnSeededPositions) {
  struct Case {
    const char* name;
    int empties;  // 0: random play from the initial position
    int depth;
    int positions;
  };
  const Case cases[] = {
      {"opening and middle game", 0, 3, 60},
      {"few empty cells", 4, 4, 40},
      {"one empty cell", 1, 5, 30},
      {"half full", 24, 2, 40},
  };
  std::uint64_t seed = 100;
  for (const Case& c : cases) {
    for (int i = 0; i < c.positions; ++i) {
      ++seed;
      const Position p = c.empties == 0 ? RandomGame(seed, static_cast<int>(seed % 50))
                                        : RandomFill(seed, c.empties);
      for (int depth = 0; depth <= c.depth; ++depth) {
        ASSERT_EQ(FastPerft(p.board, p.side, depth), PlainPerft(p.board, p.side, depth))
            << c.name << ": \"" << FormatPosition(p) << "\" depth " << depth;
      }
    }
  }
}

TEST(FastPerft, InitialPositionCounts) {
  const Position p = RandomGame(0, 0);
  // Depth 1: the 16 moves of the opening, 6 clones and 10 jumps.
  EXPECT_EQ(FastPerft(p.board, p.side, 1), 16u);
  EXPECT_EQ(FastPerft(p.board, p.side, 4), PlainPerft(p.board, p.side, 4));
}

// The depth limit of morvane-engine perft rests on this bound: no position has more moves.
TEST(FastPerft, MoveBoundHoldsAndTheDepthLimitFitsSixtyFourBits) {
  // 49 clones and the 240 pairs of cells two apart on a 7 x 7 board.
  EXPECT_EQ(kMaxMoves, 289);
  unsigned __int128 count = 1;
  for (int depth = 0; depth < kMaxPerftDepth; ++depth)
    count *= static_cast<std::uint64_t>(kMaxMoves);
  EXPECT_LE(count, static_cast<unsigned __int128>(UINT64_MAX));
  EXPECT_GT(count * static_cast<std::uint64_t>(kMaxMoves),
            static_cast<unsigned __int128>(UINT64_MAX));

  std::uint64_t most = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const Position p = RandomFill(seed, static_cast<int>(seed % 48) + 1);
    const std::uint64_t moves = FastPerft(p.board, p.side, 1);
    EXPECT_LE(moves, static_cast<std::uint64_t>(kMaxMoves)) << FormatPosition(p);
    most = std::max(most, moves);
  }
  EXPECT_GT(most, 0u);
}

}  // namespace
}  // namespace morvane
