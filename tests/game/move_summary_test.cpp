// Reading a move back from the board before and after it, and the names of cells.
#include <gtest/gtest.h>

#include "common/boards.h"
#include "game/move_summary.h"
#include "game/rules.h"

namespace morvane {
namespace {

struct PlayedCase {
  const char* name;
  int side;
  int from;  // kNoCell for a clone
  int to;
  int turned;
};

// Moves played with the rules from one position, so `after` is what a game would show.
TEST(SummarizeMove, ReadsBackMovesPlayedByTheRules) {
  // Red on 0 and 16, Blue around 22 and on 48.
  const BoardCells before = test::MakeBoard({0, 16}, {15, 22, 23, 29, 48});
  const PlayedCase cases[] = {
      {"red clone, nothing turned", kRed, kNoCell, 1, 0},
      {"red clone, one turned", kRed, kNoCell, 8, 1},
      {"red jump, nothing turned", kRed, 0, 2, 0},
      {"red jump into the blue group", kRed, 16, 30, 3},
      {"blue clone next to red", kBlue, kNoCell, 9, 1},
      {"blue jump", kBlue, 48, 34, 0},
  };
  for (const PlayedCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardCells after = before;
    const int turned = MakeMove(after, c.side, c.from, c.to);
    ASSERT_EQ(turned, c.turned);
    const std::optional<MoveSummary> move = SummarizeMove(before, after);
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, (MoveSummary{static_cast<std::uint8_t>(c.side), c.from, c.to, c.turned}));
  }
}

TEST(SummarizeMove, NothingForBoardsThatAreNotOneMoveApart) {
  const BoardCells initial = test::InitialBoard();
  BoardCells two = initial;
  two[1] = kRed;
  two[5] = kBlue;
  BoardCells far = initial;
  far[0] = kEmpty;
  far[24] = kRed;
  BoardCells lonely = initial;
  lonely[24] = kRed;  // a clone with no piece of its own next to it
  BoardCells stray = initial;
  stray[1] = kRed;
  stray[42] = kRed;  // turned, but not next to the cell moved into
  const struct {
    const char* name;
    BoardCells after;
  } cases[] = {
      {"same board", initial},
      {"two cells filled", two},
      {"a jump three cells far", far},
      {"a clone from nowhere", lonely},
      {"a piece turned far away", stray},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(SummarizeMove(initial, c.after));
  }
  // A new game after a played one: cells empty again, none filled.
  EXPECT_FALSE(SummarizeMove(test::MakeBoard({0, 1, 8, 48}, {6, 42}), initial));
}

TEST(CellName, ColumnsByLetterRowsFromTheTop) {
  const struct {
    int cell;
    const char* name;
  } cases[] = {{0, "a1"}, {6, "g1"}, {16, "c3"}, {11, "e2"}, {42, "a7"}, {48, "g7"}};
  for (const auto& c : cases) EXPECT_EQ(CellName(c.cell), c.name) << c.cell;
  EXPECT_EQ(CellName(kNoCell), "");
  EXPECT_EQ(CellName(kCells), "");
}

}  // namespace
}  // namespace morvane
