#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/moves.h"

namespace morvane {
namespace {

TEST(InitialPosition, SetsCornersAndTurnAndKeepsOtherState) {
  GameState state;
  state.Board.fill(kBlue);
  state.Level = 4;
  state.AnimStep = 7;
  state.Selected = 12;
  state.HoverAction = haClone;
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
  EXPECT_EQ(state.Level, 4);
  EXPECT_EQ(state.AnimStep, 7);
}

TEST(InitialPosition, EachSideHasSixteenMoves) {
  GameState state;
  SetInitialPosition(state);
  EXPECT_EQ(LegalMoves(state.Board, kRed).size(), 16u);
  EXPECT_EQ(LegalMoves(state.Board, kBlue).size(), 16u);
}

}  // namespace
}  // namespace morvane
