#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/moves.h"

namespace morvane {
namespace {

// The state SetInitialPosition starts from: a fresh one, and one in the middle of a shown move
// of the computer at Level 5.
void FreshState(GameState&) {}

void MidMoveState(GameState& state) {
  state.Board.fill(kBlue);
  state.Turn = kBlue;
  state.Level = 4;
  state.AnimStep = 7;
  state.Selected = 12;
  state.HoverAction = haClone;
  state.FromCell = 30;
  state.ToCell = 31;
  state.ComputerDue = 1;
}

struct StartCase {
  const char* name;
  void (*prepare)(GameState&);
};

// Corners and turn set, nothing selected, no click pending; everything else as it was.
TEST(InitialPosition, SetsCornersAndTurnAndKeepsOtherState) {
  const StartCase cases[] = {{"fresh state", FreshState},
                             {"in the middle of a move", MidMoveState}};
  for (const StartCase& c : cases) {
    GameState state;
    c.prepare(state);
    GameState before;
    c.prepare(before);
    SetInitialPosition(state);
    for (int cell = 0; cell < kCells; ++cell) {
      const std::uint8_t expected = (cell == 0 || cell == 48)   ? kRed
                                    : (cell == 6 || cell == 42) ? kBlue
                                                                : kEmpty;
      EXPECT_EQ(state.Board[cell], expected) << c.name << ", cell " << cell;
    }
    const PieceCounts counts = CountPieces(state.Board);
    EXPECT_EQ(counts.red, 2) << c.name;
    EXPECT_EQ(counts.blue, 2) << c.name;
    EXPECT_EQ(state.Turn, kRed) << c.name;
    EXPECT_EQ(state.Selected, kNoCell) << c.name;
    EXPECT_EQ(state.HoverAction, haNone) << c.name;
    EXPECT_EQ(state.Level, before.Level) << c.name;
    EXPECT_EQ(state.AnimStep, before.AnimStep) << c.name;
    EXPECT_EQ(state.FromCell, before.FromCell) << c.name;
    EXPECT_EQ(state.ToCell, before.ToCell) << c.name;
    EXPECT_EQ(state.ComputerDue, before.ComputerDue) << c.name;
  }
}

TEST(InitialPosition, EachSideHasSixteenMoves) {
  GameState state;
  SetInitialPosition(state);
  EXPECT_EQ(LegalMoves(state.Board, kRed).size(), 16u);
  EXPECT_EQ(LegalMoves(state.Board, kBlue).size(), 16u);
}

}  // namespace
}  // namespace morvane
