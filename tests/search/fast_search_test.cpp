// The fast search must hand back exactly what the plain search does: the same FromCell, ToCell and
// SearchScore, on every position and level. Positions are seeded and random; each family is
// aimed at one of the rules that a pruning search can get wrong.
#include <gtest/gtest.h>

#include "differential.h"
#include "game/moves.h"
#include "game/random_play.h"
#include "game/rules.h"
#include "last_pieces.h"

namespace morvane {
namespace {

using test::Count;
using test::SomeMoveTakesTheLastPieces;

struct Family {
  const char* name;
  int empties;  // for RandomFill; 0 means random play from the initial position
  int firstLevel;
  int lastLevel;
  int positions;
  std::uint64_t firstSeed;
};

void PrintTo(const Family& family, std::ostream* out) {
  *out << family.name;
}

class FastSearchFamily : public testing::TestWithParam<Family> {};

TEST_P(FastSearchFamily, MatchesReference) {
  const Family& family = GetParam();
  Differential differential;
  for (int i = 0; i < family.positions; ++i) {
    const std::uint64_t seed = family.firstSeed + i;
    const Position position = family.empties == 0 ? RandomGame(seed, static_cast<int>(seed % 40))
                                                  : RandomFill(seed, family.empties);
    for (int level = family.firstLevel; level <= family.lastLevel; ++level)
      differential.Compare(position, level, family.name);
  }
  EXPECT_EQ(differential.mismatches(), 0) << "of " << differential.compared();
}

INSTANTIATE_TEST_SUITE_P(Seeded, FastSearchFamily,
                         testing::Values(Family{"opening and middle game", 0, 0, 2, 150, 1000},
                                         Family{"middle game, level 3", 0, 3, 3, 12, 2000},
                                         Family{"one empty cell", 1, 0, 6, 80, 3000},
                                         Family{"two empty cells", 2, 0, 5, 40, 4000},
                                         Family{"two empty cells, level 6", 2, 6, 6, 6, 5000},
                                         Family{"three empty cells", 3, 0, 4, 40, 6000},
                                         Family{"five empty cells", 5, 0, 3, 40, 7000},
                                         Family{"four empty cells, level 4", 4, 4, 4, 10, 8000},
                                         Family{"ten empty cells", 10, 0, 3, 15, 9000}),
                         [](const testing::TestParamInfo<Family>& info) {
                           return "Family" + std::to_string(info.index);
                         });

TEST(FastSearch, RootsThatFindNothingAreCovered) {
  // Full boards and stuck sides deep in the tree hand back 127 at some roots.
  Differential differential;
  for (int i = 0; i < 40; ++i) differential.Compare(RandomFill(300 + i, 1), 2, "one empty cell");
  EXPECT_EQ(differential.mismatches(), 0);
  EXPECT_GT(differential.nothingFound(), 0);
}

TEST(FastSearch, MatchesReferenceWhenAMoveTakesTheLastPieces) {
  // One side thinned out to a few pieces, so that some move takes them all: at the root when the
  // mover's opponent is thinned, one ply or more below when the mover is.
  Differential differential;
  int atRoot = 0;
  for (int i = 0; i < 160; ++i) {
    SeededRandom random(15000 + i);
    Position position = RandomFill(15000 + i, 3 + random.Below(5));
    const bool thinOpponent = i % 2 == 0;
    const int side = thinOpponent ? OtherSide(position.side) : position.side;
    ThinOut(position, side, 1 + random.Below(3));
    if (SomeMoveTakesTheLastPieces(position)) ++atRoot;
    const int empties = Count(position.board, kEmpty);
    const int lastLevel = empties <= 4 ? 4 : 3;
    for (int level = 0; level <= lastLevel; ++level)
      differential.Compare(position, level, "few pieces");
  }
  EXPECT_EQ(differential.mismatches(), 0) << "of " << differential.compared();
  EXPECT_GT(atRoot, 10);
}

// The pieces the other side keeps when the mover's first move fills the board; 0 when it doesn't.
int LeftAfterFillingClone(const Position& position) {
  const auto moves = LegalMoves(position.board, position.side);
  if (moves.empty() || moves.front().from != kNoCell) return 0;
  BoardCells after = position.board;
  MakeMove(after, position.side, moves.front().from, moves.front().to);
  return Count(after, kEmpty) == 0 ? Count(after, OtherSide(position.side)) : 0;
}

TEST(FastSearch, MatchesReferenceOnFullBoardEndings) {
  // Filling the last cell leaves the other side stuck with 23 pieces (worth 104 to the mover) or
  // 24 (worth -127, nothing found); with two empty cells the same happens one ply down.
  Differential differential;
  int found[2] = {0, 0};
  for (std::uint64_t seed = 17000; found[0] < 40 || found[1] < 40; ++seed) {
    const Position position = RandomFillWithCounts(seed, 1, 23 + static_cast<int>(seed % 6));
    const int left = LeftAfterFillingClone(position);
    if (left != 23 && left != 24) continue;
    if (found[left - 23]++ >= 40) continue;
    for (int level = 0; level <= 6; ++level) differential.Compare(position, level, "one empty");
  }
  for (int i = 0; i < 60; ++i) {
    const Position position = RandomFillWithCounts(18000 + i, 2, 22 + i % 6);
    for (int level = 0; level <= 5; ++level) differential.Compare(position, level, "two empty");
  }
  EXPECT_EQ(differential.mismatches(), 0) << "of " << differential.compared();
}

TEST(FastSearch, KeepsTheGivenMoveWhenTheSideIsStuck) {
  // Every cell within reach of an empty cell belongs to the other side, so the mover has no move.
  Differential differential;
  for (int i = 0; i < 60; ++i) {
    Position position = RandomFill(19000 + i, 1 + i % 5);
    const int other = OtherSide(position.side);
    for (int cell = 0; cell < kCells; ++cell) {
      if (position.board[cell] != kEmpty) continue;
      for (int near = 0; near < kCells; ++near)
        if (position.board[near] == position.side && Distance(near, cell) <= 2)
          position.board[near] = static_cast<std::uint8_t>(other);
    }
    ASSERT_FALSE(SideCanMove(position.board, position.side));
    for (int level = 0; level <= 6; ++level) differential.Compare(position, level, "stuck");
  }
  EXPECT_EQ(differential.mismatches(), 0) << "of " << differential.compared();
  EXPECT_EQ(differential.nothingFound(), differential.compared());
}

}  // namespace
}  // namespace morvane
