/*
 * Sets up the start of a game and tallies the pieces on a board.
 */
#include "game_state.h"

namespace morvane {

BoardCells StartingBoard() {
  BoardCells board{};
  board[0] = kRed;
  board[48] = kRed;
  board[6] = kBlue;
  board[42] = kBlue;
  return board;
}

// Level, ComputerDue, AbortSearch and the animation's step and cells keep their values.
void SetInitialPosition(GameState& state) {
  state.Board = StartingBoard();
  state.Turn = kRed;
  state.Selected = kNoCell;
  state.HoverAction = haNone;
}

PieceCounts CountPieces(const BoardCells& board) {
  PieceCounts counts;
  for (std::uint8_t cell : board) {
    if (cell == kRed) ++counts.red;
    if (cell == kBlue) ++counts.blue;
  }
  return counts;
}

}  // namespace morvane
