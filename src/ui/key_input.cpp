#include "key_input.h"

#include "board_announcements.h"
#include "board_view.h"
#include "turn_sequence.h"

namespace morvane {

KeyInput::KeyInput(TurnSequence& turns, BoardView& board, BoardAnnouncements& announcements)
    : turns_(turns), board_(board), announcements_(announcements) {}

// Also while a move is shown or the computer thinks: looking over the board changes nothing,
// and a player who waits may want to read it. Each cell then offers no move.
void KeyInput::KeyArrow(int rows, int cols) {
  board_.MoveKeyCell(rows, cols);
}

void KeyInput::KeyActivate() {
  if (SaidWhyNot()) return;
  board_.ShowKeyFrame();
  turns_.Activate(board_.KeyCell());
}

void KeyInput::KeyEscape() {
  if (SaidWhyNot()) return;
  // A reader speaks the end of a selection made with Space, not with Escape.
  if (turns_.Deselect()) announcements_.AnnounceUnselected();
}

// A key that cannot act now is not dropped without a word.
bool KeyInput::SaidWhyNot() {
  if (turns_.InputLive()) return false;
  announcements_.AnnounceWait(turns_.ComputerToMove());
  return true;
}

}  // namespace morvane
