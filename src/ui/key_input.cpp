#include "key_input.h"

#include "board_announcements.h"
#include "board_geometry.h"
#include "board_view.h"
#include "pointer_input.h"

namespace morvane {

KeyInput::KeyInput(PointerInput& pointer, BoardView& board, BoardAnnouncements& announcements)
    : pointer_(pointer), board_(board), announcements_(announcements) {}

void KeyInput::KeyArrow(int rows, int cols) {
  if (!pointer_.InputLive()) return;
  board_.MoveKeyCell(rows, cols);
}

// As if the pointer had moved to the cursor's cell, pressed and let go.
void KeyInput::KeyActivate() {
  if (!pointer_.InputLive()) return;
  board_.ShowKeyFrame();
  const QPoint at = CellCentre(board_.KeyCell());
  pointer_.UpdateHover(at.x(), at.y());
  pointer_.FormMouseDown(Qt::LeftButton, at.x(), at.y());
  pointer_.FormMouseUp(Qt::LeftButton, at.x(), at.y());
  announcements_.AnnounceSelection();
  // The real pointer has stayed where it was: what it offers there is read again.
  pointer_.RefreshHover();
}

// The right button: drops the selection.
void KeyInput::KeyEscape() {
  if (!pointer_.InputLive()) return;
  const bool selected = pointer_.Selection() != kNoCell;
  const QPoint at = CellCentre(board_.KeyCell());
  pointer_.FormMouseUp(Qt::RightButton, at.x(), at.y());
  // A reader speaks the end of a selection made with Space, not with Escape.
  if (selected) announcements_.AnnounceUnselected();
}

}  // namespace morvane
