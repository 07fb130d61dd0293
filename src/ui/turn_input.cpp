// What the player does, handed to the turn sequence by the pointer and the keys: one set of
// rules for both.
#include <utility>

#include "animation.h"
#include "game/rules.h"
#include "tiles.h"
#include "turn_sequence.h"

namespace morvane {

namespace {

HoverActionCode HoverActionAt(const GameState& state, int cell) {
  const std::uint8_t value = state.Board[cell];
  if (value == state.Turn) return haSelect;
  if (value != kEmpty) return haNone;
  if (state.Selected == kNoCell) return CanClone(state.Board, state.Turn, cell) ? haClone : haNone;
  // With a piece selected no clone is offered: only its jumps.
  return Distance(state.Selected, cell) == 2 ? haJump : haNone;
}

}  // namespace

HoverActionCode TurnSequence::ClickActionAt(int cell) const {
  if (!InputLive() || cell < 0 || cell >= kCells) return haNone;
  return HoverActionAt(state_, cell);
}

std::optional<HoverActionCode> TurnSequence::PointAt(int cell) {
  if (!InputLive()) return std::nullopt;
  hoverCell_ = cell;
  state_.HoverAction = cell == kNoCell ? haNone : HoverActionAt(state_, cell);
  return state_.HoverAction;
}

void TurnSequence::Press(int cell) {
  if (phase_ == TurnPhase::GameOver) pressCell_ = cell;
  if (!InputLive()) return;
  pressCell_ = cell;
  // A press that no move event announced (the pointer came back from a menu, say) finds an
  // action meant for another cell: acting on it could select an empty cell or place a piece
  // where no move was offered.
  if (cell != hoverCell_) state_.HoverAction = haNone;
  if (state_.HoverAction == haSelect) ShowPress(cell);
}

// Shows in advance the selection that a release on this cell makes.
void TurnSequence::ShowPress(int cell) {
  emit TileChanged(TileOfCell(state_.Board[cell], true), cell);
  if (state_.Selected != kNoCell)
    emit TileChanged(TileOfCell(state_.Board[state_.Selected], false), state_.Selected);
}

void TurnSequence::Release(int cell) {
  // A finished game kept on the board: a click on it starts the next one.
  if (phase_ == TurnPhase::GameOver) {
    if (cell != kNoCell && std::exchange(pressCell_, kNoCell) == cell) NewGame();
    return;
  }
  if (!InputLive()) return;
  // Only a press of this live turn counts: one made during a move or before a new game was
  // ignored or belongs to another game.
  const int pressed = std::exchange(pressCell_, kNoCell);
  if (cell == kNoCell || cell != pressed) {
    // Takes back a highlight drawn by the press.
    emit HoverOutdated();
    emit BoardChanged();
    return;
  }
  Act(cell, state_.HoverAction, InputFrom::Pointer);
}

void TurnSequence::Deselect(InputFrom from) {
  if (!InputLive()) {
    // A finished game left on the board has nothing to wait for: Space starts the next one.
    if (from != InputFrom::Pointer && phase_ != TurnPhase::GameOver)
      emit KeyRefused(ComputerToMove());
    return;
  }
  if (state_.Selected == kNoCell) return;
  SetSelected(kNoCell);
  emit HoverOutdated();
  emit BoardChanged();
  emit PlayerSelected(kNoCell, from);
}

bool TurnSequence::Activate(int cell, InputFrom key) {
  if (phase_ == TurnPhase::GameOver) {
    NewGame();
    return true;
  }
  if (!InputLive()) {
    emit KeyRefused(ComputerToMove());
    return false;
  }
  if (cell < 0 || cell >= kCells) return false;
  // A press held meanwhile counts for nothing: its release would act on what the keys changed,
  // and after a move on the next side's turn.
  pressCell_ = kNoCell;
  const HoverActionCode action = HoverActionAt(state_, cell);
  if (action == haSelect) ShowPress(cell);
  Act(cell, action, key);
  // The pointer has stayed where it was: what it offers there is read again.
  emit HoverOutdated();
  return true;
}

void TurnSequence::Act(int cell, HoverActionCode action, InputFrom from) {
  const int before = state_.Selected;
  switch (action) {
    case haSelect:
      // Nothing is redrawn: the press has drawn both cells already.
      SetSelected(state_.Selected == cell ? kNoCell : cell);
      break;
    case haClone:
      PlaceMove(kNoCell, cell);
      break;
    case haJump:
      PlaceMove(state_.Selected, cell);
      break;
    case haNone:
      break;
  }
  if (state_.Selected != before) emit PlayerSelected(state_.Selected, from);
}

void TurnSequence::PlaceMove(int from, int to) {
  // A hint counts for the position it was found on.
  hint_.reset();
  shownMove_ = Move{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
  state_.FromCell = static_cast<std::int8_t>(from);
  state_.ToCell = static_cast<std::int8_t>(to);
  if (from != kNoCell) {
    state_.Board[from] = kEmpty;
    SetSelected(kNoCell);
  }
  state_.Board[to] = state_.Turn;
  state_.HoverAction = haNone;
  emit BoardChanged();
  SwitchTurn();
  state_.AnimStep = quickPlay_ ? kAnimCapturesDue : kAnimMovePlaced;
  EnterPhase(TurnPhase::PersonMoveShown);
  timer_.start();
  emit MovePlaced();
}

}  // namespace morvane
