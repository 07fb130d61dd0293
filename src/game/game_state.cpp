#include "game_state.h"

namespace morvane {

void SetInitialPosition(GameState& state) {
  state.Board.fill(kEmpty);
  state.Board[0] = kRed;
  state.Board[48] = kRed;
  state.Board[6] = kBlue;
  state.Board[42] = kBlue;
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
