#include "key_input.h"

#include "board_announcements.h"
#include "board_view.h"
#include "turn_sequence.h"

namespace morvane {

KeyInput::KeyInput(TurnSequence& turns, BoardView& board, BoardAnnouncements& announcements)
    : turns_(turns), board_(board), announcements_(announcements) {}

void KeyInput::KeyArrow(int rows, int cols) {
  if (!turns_.InputLive()) return;
  board_.MoveKeyCell(rows, cols);
}

void KeyInput::KeyActivate() {
  if (!turns_.InputLive()) return;
  board_.ShowKeyFrame();
  turns_.Activate(board_.KeyCell());
}

void KeyInput::KeyEscape() {
  // A reader speaks the end of a selection made with Space, not with Escape.
  if (turns_.Deselect()) announcements_.AnnounceUnselected();
}

}  // namespace morvane
