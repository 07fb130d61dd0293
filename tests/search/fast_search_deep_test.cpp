// The fast search against the plain one at the top levels, where the rules that only matter deep
// in the tree come into play: the table's depth and the cut one ply above the leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/test_scale.h"
#include "differential.h"
#include "game/moves.h"
#include "game/random_play.h"
#include "game/rules.h"

namespace morvane {
namespace {

std::vector<BoardCells> BoardsAfterOnePly(const BoardCells& board, int side) {
  std::vector<BoardCells> boards;
  for (const Move& move : LegalMoves(board, side)) {
    BoardCells after = board;
    MakeMove(after, side, move.from, move.to);
    boards.push_back(after);
  }
  return boards;
}

// Whether a position after one ply comes back after three, the same side to move: the table
// holds it from one ply with more plies below it than it has at three.
bool RecursTwoPliesLater(const Position& position) {
  const int side = position.side;
  const int other = OtherSide(side);
  const std::vector<BoardCells> first = BoardsAfterOnePly(position.board, side);
  for (const BoardCells& one : first)
    for (const BoardCells& two : BoardsAfterOnePly(one, other))
      for (const BoardCells& three : BoardsAfterOnePly(two, side))
        if (std::find(first.begin(), first.end(), three) != first.end()) return true;
  return false;
}

Position Parsed(const char* text) {
  std::string error;
  const auto position = ParsePosition(text, error);
  EXPECT_TRUE(position) << text << ": " << error;
  return position.value_or(Position{});
}

TEST(FastSearchDeep, AnswersFromTheTableOnlyForTheSameDepth) {
  // Found among seeded positions: at Level 6 a position reached after one ply is reached again
  // after three, and an answer taken from the first (more plies below it) changes the move or
  // the score.
  const char* const positions[] = {
      "bbbrrbrbbbbbbbbbbbbbbbbbbbbbrbbrrr.brbbbrbbbbr.bb b",
      "bbbbb.rbrbbbr.brrbbbbbbbbr.bbbbbbbbb.bbrrbbbbbbbb r",
  };
  Differential differential;
  for (const char* text : positions) {
    const Position position = Parsed(text);
    EXPECT_TRUE(RecursTwoPliesLater(position)) << text;
    differential.Compare(position, 6, "a position two plies later again");
  }
  EXPECT_EQ(differential.mismatches(), 0);
}

TEST(FastSearchDeep, MatchesReferenceWithOneSideThinnedOut) {
  // Few pieces on one side and few empty cells: deep in the tree a move often leaves a side
  // stuck, which the cut above the leaves must never pass over.
  Differential differential;
  const int count = test::Scaled(40);
  for (int i = 0; i < count; ++i) {
    SeededRandom random(21000 + i);
    Position position = RandomFill(21000 + i, 3);
    const int side = i % 2 == 0 ? position.side : OtherSide(position.side);
    ThinOut(position, side, 1 + random.Below(4));
    if (!SideCanMove(position.board, position.side)) continue;
    for (int level = 5; level <= 6; ++level) differential.Compare(position, level, "thinned");
  }
  EXPECT_EQ(differential.mismatches(), 0) << "of " << differential.compared();
}

}  // namespace
}  // namespace morvane
