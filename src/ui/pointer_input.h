// The mouse: hands the turn sequence the cell under the pointer, its presses and releases, and
// shows as the cursor what a left click on that cell would do. Pointer positions are in the
// client area's pixels.
#pragma once

#include <Qt>

class QWidget;

namespace morvane {

class BoardView;
class TurnSequence;

class PointerInput {
 public:
  // The cursor is `clientArea`'s; moving over the board hides `board`'s keyboard cursor.
  PointerInput(TurnSequence& turns, BoardView& board, QWidget& clientArea);

  // The cursor and the pending action for the cell at (x, y), while input is live.
  void UpdateHover(int x, int y);
  // UpdateHover where the pointer is now: after a move, a dropped selection or a dialog the
  // pointer may not have moved, but what lies under it may have changed.
  void RefreshHover();
  // A person's move is placed: the hourglass until the pointer is evaluated again.
  void ShowBusy();

  void FormMouseMove(int x, int y);
  void FormMouseDown(Qt::MouseButton button, int x, int y);
  void FormMouseUp(Qt::MouseButton button, int x, int y);

 private:
  void SetCursorEntry(int index);

  TurnSequence& turns_;
  BoardView& board_;
  QWidget& clientArea_;
};

}  // namespace morvane
