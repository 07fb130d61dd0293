// The aids in the game's flow: turns taken back and put back through the game's history, and the
// hint, which is the computer's own search on the worker at the chosen level.
#include "animation.h"
#include "game/rules.h"
#include "turn_sequence.h"

namespace morvane {

// Against the computer a turn ends where Red is to move again; with two players every move is
// a turn.
std::optional<int> TurnSequence::HistoryPerson() const {
  if (mode_ == PlayMode::AgainstComputer) return kRed;
  return std::nullopt;
}

bool TurnSequence::CanUndo() const {
  return history_.UndoTarget(HistoryPerson()).has_value();
}

bool TurnSequence::CanRedo() const {
  return history_.RedoTarget(HistoryPerson()).has_value();
}

std::optional<Move> TurnSequence::LastMove() const {
  if (shownMove_) return shownMove_;
  return history_.LastMove();
}

AidAnswer TurnSequence::Undo() {
  return StepThroughHistory(true);
}

AidAnswer TurnSequence::Redo() {
  return StepThroughHistory(false);
}

// Only between moves: never half a move shown, nor a search's answer landing on another position.
AidAnswer TurnSequence::StepThroughHistory(bool back) {
  if (phase_ != TurnPhase::PersonToMove && phase_ != TurnPhase::GameOver) return AidAnswer::Busy;
  const bool stepped = back ? history_.Undo(HistoryPerson()) : history_.Redo(HistoryPerson());
  if (!stepped) return AidAnswer::Nothing;
  RestoreHistoryEntry(back);
  return AidAnswer::Done;
}

void TurnSequence::RestoreHistoryEntry(bool undone) {
  const HistoryEntry& entry = history_.Current();
  SetSelected(kNoCell);
  state_.Board = entry.board;
  const bool switched = state_.Turn != entry.turn;
  state_.Turn = entry.turn;
  state_.HoverAction = haNone;
  hoverCell_ = kNoCell;
  pressCell_ = kNoCell;
  hint_.reset();
  EnterPhase(TurnPhase::PersonToMove);
  if (switched) emit TurnSwitched(state_.Turn);
  UpdateScores();
  emit BoardChanged();
  emit HistoryChanged();
  emit TurnRestored(undone);
  emit HoverOutdated();
  // The last position put back may be the game's end; a turn ends where a person moves, but a
  // game set up with the computer to move may stop short of that.
  if (CheckGameOver()) return;
  if (ComputerToMove()) StartSearch();
}

AidAnswer TurnSequence::Hint() {
  if (phase_ == TurnPhase::GameOver) return AidAnswer::GameOver;
  if (phase_ != TurnPhase::PersonToMove) return AidAnswer::Busy;
  if (hint_) {
    // Asked again for the same position: the same move, said again.
    emit HintFound(*hint_);
    return AidAnswer::Done;
  }
  EnterPhase(TurnPhase::HintSearched);
  searching_ = worker_->StartSearch(state_.Board, state_.Turn, state_.Level);
  if (!searching_) EnterPhase(TurnPhase::PersonToMove);
  return AidAnswer::Done;
}

void TurnSequence::HintDone(const SearchOutcome& outcome) {
  EnterPhase(TurnPhase::PersonToMove);
  hint_ = Move{outcome.FromCell, outcome.ToCell};
  history_.NoteHint();
  emit HintFound(*hint_);
  emit HoverOutdated();
}

}  // namespace morvane
