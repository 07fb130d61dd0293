/*
 * Points become board cells through CellAt, and the turn sequence decides what they mean. Its
 * hover answer picks the cursor and is also what a later press and release act on, so a cell has
 * to be hovered before it is pressed.
 */
#include "pointer_input.h"

#include <QCursor>
#include <QWidget>

#include "board_geometry.h"
#include "board_view.h"
#include "cursor_table.h"
#include "turn_sequence.h"

namespace morvane {

namespace {

int CursorOverBoard(HoverActionCode action) {
  switch (action) {
    case haSelect:
      return crPoint;
    case haClone:
      return crPlus;
    case haJump:
      return crJump;
    case haNone:
      break;
  }
  return crStop;
}

}  // namespace

PointerInput::PointerInput(TurnSequence& turns, BoardView& board, QWidget& clientArea)
    : turns_(turns), board_(board), clientArea_(clientArea) {}

void PointerInput::SetCursorEntry(int index) {
  clientArea_.setCursor(CursorAt(index, board_.Scale()));
}

void PointerInput::UpdateHover(int x, int y) {
  const int cell = CellAt(x, y);
  // A finished game left on the board: a click there starts the next one.
  if (turns_.Phase() == TurnPhase::GameOver) return SetCursorEntry(crArrow);
  const std::optional<HoverActionCode> action = turns_.PointAt(cell);
  // No answer means input is not live: the cursor stays as it is, so ShowBusy's hourglass survives
  // mouse moves.
  if (!action) return;
  // Off the board the action is haNone too, which would otherwise show crStop.
  SetCursorEntry(cell == kNoCell ? crArrow : CursorOverBoard(*action));
}

void PointerInput::RefreshHover() {
  const QPoint at = board_.Scale().ToClassic(clientArea_.mapFromGlobal(QCursor::pos()));
  UpdateHover(at.x(), at.y());
}

void PointerInput::ShowBusy() {
  SetCursorEntry(crHourGlass);
}

void PointerInput::FormMouseMove(int x, int y) {
  // The pointer over the board takes over from the keys.
  if (CellAt(x, y) != kNoCell) board_.HideKeyFrame();
  UpdateHover(x, y);
}

void PointerInput::FormMouseDown(Qt::MouseButton button, int x, int y) {
  if (button == Qt::LeftButton) turns_.Press(CellAt(x, y));
}

void PointerInput::FormMouseUp(Qt::MouseButton button, int x, int y) {
  if (button == Qt::RightButton) turns_.Deselect(InputFrom::Pointer);
  // Passed on even off the board, where kNoCell makes Release take back the highlight a press
  // drew.
  if (button == Qt::LeftButton) turns_.Release(CellAt(x, y));
}

}  // namespace morvane
