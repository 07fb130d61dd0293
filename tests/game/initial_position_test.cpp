#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/moves.h"

namespace morvane {
namespace {

TEST(InitialPosition, SetsCornersAndTurnAndKeepsOtherState) {
  GameState state;
  state.Board.fill(kBlue);
  state.SearchBoard.fill(kRed);
  state.Turn = kBlue;
  state.Level = 4;
  state.AnimStep = 7;
  state.Selected = 12;
  state.HoverAction = haClone;
  state.FromCell = 30;
  state.ToCell = 31;
  state.ComputerDue = 1;
  SetInitialPosition(state);
  for (int cell = 0; cell < kCells; ++cell) {
    const std::uint8_t expected = (cell == 0 || cell == 48)   ? kRed
                                  : (cell == 6 || cell == 42) ? kBlue
                                                              : kEmpty;
    EXPECT_EQ(state.Board[cell], expected) << "cell " << cell;
  }
  const PieceCounts counts = CountPieces(state.Board);
  EXPECT_EQ(counts.red, 2);
  EXPECT_EQ(counts.blue, 2);
  EXPECT_EQ(state.Turn, kRed);
  EXPECT_EQ(state.Selected, kNoCell);
  EXPECT_EQ(state.HoverAction, haNone);
  // Everything else keeps its value.
  EXPECT_EQ(state.Level, 4);
  EXPECT_EQ(state.AnimStep, 7);
  EXPECT_EQ(state.FromCell, 30);
  EXPECT_EQ(state.ToCell, 31);
  EXPECT_EQ(state.ComputerDue, 1);
  BoardCells allRed;
  allRed.fill(kRed);
  EXPECT_EQ(state.SearchBoard, allRed);
}

TEST(InitialPosition, GameStateStartsWithTheInitialValues) {
  const GameState state;
  EXPECT_EQ(state.Turn, kRed);
  EXPECT_EQ(state.HoverAction, haNone);
  EXPECT_EQ(static_cast<std::uint8_t>(state.HoverAction), 255);
  EXPECT_EQ(state.AnimStep, 0);
  EXPECT_EQ(state.Selected, kNoCell);
  EXPECT_EQ(state.FromCell, 0);
  EXPECT_EQ(state.ToCell, 0);
  EXPECT_EQ(state.Level, 0);
  EXPECT_EQ(state.ComputerDue, 0);
  EXPECT_EQ(state.AbortSearch.load(), 0);
  EXPECT_EQ(state.SearchDepth, 0);
  EXPECT_EQ(state.SearchScore, 0);
  EXPECT_EQ(haJump, 0);
  EXPECT_EQ(haClone, 1);
  EXPECT_EQ(haSelect, 2);
}

TEST(InitialPosition, EachSideHasSixteenMoves) {
  GameState state;
  SetInitialPosition(state);
  EXPECT_EQ(LegalMoves(state.Board, kRed).size(), 16u);
  EXPECT_EQ(LegalMoves(state.Board, kBlue).size(), 16u);
}

}  // namespace
}  // namespace morvane
