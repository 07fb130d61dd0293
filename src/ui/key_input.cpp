#include "key_input.h"

#include "board_view.h"
#include "turn_sequence.h"

namespace morvane {

KeyInput::KeyInput(TurnSequence& turns, BoardView& board) : turns_(turns), board_(board) {}

// Also while a move is shown or the computer thinks: looking over the board changes nothing,
// and a player who waits may want to read it. Each cell then offers no move.
void KeyInput::KeyArrow(int rows, int cols) {
  board_.MoveKeyCell(rows, cols);
}

// The frame shows on the cell that took the key, not on one that was refused.
void KeyInput::KeyActivate(bool space) {
  if (turns_.Activate(board_.KeyCell(), space ? InputFrom::SpaceKey : InputFrom::OtherKey))
    board_.ShowKeyFrame();
}

void KeyInput::KeyEscape() {
  turns_.Deselect(InputFrom::OtherKey);
}

}  // namespace morvane
