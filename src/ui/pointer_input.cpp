#include "pointer_input.h"

#include <QCursor>
#include <QWidget>
#include <utility>

#include "animation.h"
#include "board_drawing.h"
#include "board_geometry.h"
#include "board_view.h"
#include "cursor_table.h"
#include "game/rules.h"
#include "turn_sequence.h"

namespace morvane {

namespace {

struct Hover {
  int cursor;
  std::uint8_t action;
};

Hover HoverOver(const GameState& state, int cell) {
  const std::uint8_t value = state.Board[cell];
  if (value == state.Turn) return {crPoint, haSelect};
  if (value != kEmpty) return {crStop, haNone};
  if (state.Selected == kNoCell) {
    return CanClone(state.Board, state.Turn, cell) ? Hover{crPlus, haClone} : Hover{crStop, haNone};
  }
  // With a piece selected no clone is offered: only its jumps.
  return Distance(state.Selected, cell) == 2 ? Hover{crJump, haJump} : Hover{crStop, haNone};
}

}  // namespace

PointerInput::PointerInput(TurnSequence& turns, PlayOptions options, BoardDrawing& drawing,
                           BoardView& board, QWidget& clientArea)
    : turns_(turns),
      state_(turns.State()),
      options_(options),
      drawing_(drawing),
      board_(board),
      clientArea_(clientArea) {}

bool PointerInput::InputLive() const {
  return state_.AnimStep == kAnimIdle && (state_.Turn == kRed || options_.TwoPlayers());
}

std::uint8_t PointerInput::ClickActionAt(int cell) const {
  if (!InputLive() || cell < 0 || cell >= kCells) return haNone;
  return HoverOver(state_, cell).action;
}

void PointerInput::SetCursorEntry(int index) {
  clientArea_.setCursor(CursorAt(index));
}

void PointerInput::UpdateHover(int x, int y) {
  if (!InputLive()) return;
  const int cell = CellAt(x, y);
  hoverCell_ = cell;
  if (cell == kNoCell) {
    SetCursorEntry(crArrow);
    state_.HoverAction = haNone;
    return;
  }
  const Hover hover = HoverOver(state_, cell);
  SetCursorEntry(hover.cursor);
  state_.HoverAction = hover.action;
}

void PointerInput::RefreshHover() {
  const QPoint at = clientArea_.mapFromGlobal(QCursor::pos());
  UpdateHover(at.x(), at.y());
}

// While an aborted search unwinds the old position is still on the board: nothing is offered
// until SearchDone has set up the new game and asks again.
void PointerInput::ReevaluatePointer() {
  if (clientArea_.isVisible() && !turns_.Searching()) RefreshHover();
}

// A click before the pointer moves again does nothing, and the cursor says so: haNone's shape, not
// what the cell under it would offer, nor the hourglass of a move the new game threw away.
void PointerInput::NewGameSetUp() {
  pressCell_ = kNoCell;
  hoverCell_ = kNoCell;
  if (!clientArea_.isVisible()) return;
  const QPoint at = clientArea_.mapFromGlobal(QCursor::pos());
  SetCursorEntry(CellAt(at.x(), at.y()) == kNoCell ? crArrow : crStop);
}

void PointerInput::FormMouseMove(int x, int y) {
  // The pointer over the board takes over from the keys.
  if (CellAt(x, y) != kNoCell) board_.HideKeyFrame();
  UpdateHover(x, y);
}

void PointerInput::FormMouseDown(Qt::MouseButton button, int x, int y) {
  if (!InputLive() || button != Qt::LeftButton) return;
  state_.FromCell = static_cast<std::int8_t>(CellAt(x, y));
  pressCell_ = state_.FromCell;
  // A press that no move event announced (the pointer came back from a menu, say) finds an
  // action meant for another cell: acting on it could select an empty cell or place a piece
  // where no move was offered.
  if (state_.FromCell != hoverCell_) state_.HoverAction = haNone;
  if (state_.HoverAction != haSelect) return;
  // Shows in advance the selection that a release on this cell makes.
  drawing_.DrawTile(TileOfCell(state_.Board[state_.FromCell], true), state_.FromCell);
  if (state_.Selected != kNoCell)
    drawing_.DrawTile(TileOfCell(state_.Board[state_.Selected], false), state_.Selected);
}

void PointerInput::FormMouseUp(Qt::MouseButton button, int x, int y) {
  if (!InputLive()) return;
  if (button == Qt::RightButton) {
    if (state_.Selected != kNoCell) {
      state_.Selected = kNoCell;
      RefreshHover();
      drawing_.DrawBoard();
    }
    return;
  }
  if (button != Qt::LeftButton) return;
  const int cell = CellAt(x, y);
  // Only a press of this live turn counts: FromCell may still hold the computer's source, and a
  // press made during a move or before a new game was ignored or belongs to another game.
  const int pressed = std::exchange(pressCell_, kNoCell);
  if (cell == kNoCell || cell != state_.FromCell || cell != pressed) {
    RefreshHover();
    drawing_.DrawBoard();
    return;
  }
  switch (state_.HoverAction) {
    case haSelect:
      state_.Selected = state_.Selected == state_.FromCell ? kNoCell : state_.FromCell;
      break;
    case haClone:
      PlaceMove();
      break;
    case haJump:
      state_.Board[state_.Selected] = kEmpty;
      state_.Selected = kNoCell;
      PlaceMove();
      break;
    default:
      break;
  }
}

void PointerInput::PlaceMove() {
  state_.ToCell = state_.FromCell;
  state_.Board[state_.ToCell] = state_.Turn;
  state_.HoverAction = haNone;
  drawing_.DrawBoard();
  state_.Turn = static_cast<std::uint8_t>(OtherSide(state_.Turn));
  SetCursorEntry(crHourGlass);
  state_.AnimStep = options_.QuickPlay() ? kAnimCapturesDue : kAnimMovePlaced;
  state_.ComputerDue = 1;
  turns_.HandOff();
}

}  // namespace morvane
