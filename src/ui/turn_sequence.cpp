#include "turn_sequence.h"

#include <QMetaObject>

#include "animation.h"
#include "game/rules.h"
#include "tiles.h"

namespace morvane {

TurnSequence::TurnSequence() {
  timer_.setObjectName("Timer");
  // A coarse timer rounds its period by up to 5 %: frames and steps would come early or late.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kMovePeriod);
  connect(&timer_, &QTimer::timeout, this, &TurnSequence::TimerTick);
  // The outcome comes back as a queued call: the worker never waits for the GUI thread, and a
  // call still queued when the sequence goes is dropped with it.
  worker_ =
      std::make_unique<ComputerWorker>(state_.AbortSearch, [this](const SearchOutcome& outcome) {
        QMetaObject::invokeMethod(
            this, [this, outcome] { SearchDone(outcome); }, Qt::QueuedConnection);
      });
}

TurnSequence::~TurnSequence() {
  Stop();
}

void TurnSequence::Stop() {
  if (stopped_) return;
  stopped_ = true;
  timer_.stop();
  // Returns at once in every state of the worker; nothing is posted after it.
  worker_->Stop();
}

// The phase is what the sequence acts on; ComputerDue keeps the game's byte in step with it.
void TurnSequence::EnterPhase(TurnPhase phase) {
  const bool changed = phase_ != phase;
  phase_ = phase;
  switch (phase) {
    case TurnPhase::PersonMoveShown:
      state_.ComputerDue = 1;
      break;
    case TurnPhase::ComputerToMove:
    case TurnPhase::GameOver:
      state_.ComputerDue = 0;
      break;
    case TurnPhase::PersonToMove:
    case TurnPhase::ComputerMoveShown:
    case TurnPhase::NewGameDue:
    case TurnPhase::HintSearched:
      break;
  }
  if (changed) emit PhaseChanged(phase);
}

void TurnSequence::SetLevel(int level) {
  state_.Level = static_cast<std::uint8_t>(level);
}

void TurnSequence::TimerTick() {
  GameState& s = state_;
  ++s.AnimStep;
  if (s.AnimStep == kAnimPause) return;
  if (s.AnimStep == kAnimFirstStep) {
    if (s.FromCell == kNoCell) {
      s.Board[s.ToCell] = kBlue;
      SetSelected(s.ToCell);
      // A clone has no second step: the next tick draws the first frame.
      s.AnimStep = kAnimMovePlaced;
    } else {
      SetSelected(s.FromCell);
    }
    shownMove_ = Move{s.FromCell, s.ToCell};
    emit BoardChanged();
    return;
  }
  if (s.AnimStep == kAnimMovePlaced) {
    s.Board[s.FromCell] = kEmpty;
    s.Board[s.ToCell] = kBlue;
    SetSelected(s.ToCell);
    emit BoardChanged();
    return;
  }
  // A change of the interval restarts the period, so the frames come every 100 ms from here; Qt
  // restarts it on every call, which would add each tick's own time to the next period.
  if (timer_.intervalAsDuration() != kFramePeriod) timer_.setInterval(kFramePeriod);
  const std::uint8_t mover = s.Board[s.ToCell];
  if (s.AnimStep >= kAnimCapturesDue) {
    CaptureAround(s.Board, mover, s.ToCell);
    FinishMove();
    return;
  }
  const Window window = Window3x3(s.ToCell);
  bool drawn = false;
  for (int row = window.firstRow; row <= window.lastRow; ++row) {
    for (int col = window.firstCol; col <= window.lastCol; ++col) {
      const int cell = CellIndex(row, col);
      if (s.Board[cell] == kEmpty || s.Board[cell] == mover) continue;
      emit TileChanged(FrameTile(mover, s.AnimStep), cell);
      drawn = true;
    }
  }
  if (!drawn) FinishMove();  // nothing to turn over
}

// The one switch of the turn: when a person's move is placed, and when the computer's has been
// shown.
void TurnSequence::SwitchTurn() {
  state_.Turn = static_cast<std::uint8_t>(OtherSide(state_.Turn));
  emit TurnSwitched(state_.Turn);
}

void TurnSequence::SetSelected(int cell) {
  if (state_.Selected == cell) return;
  state_.Selected = static_cast<std::int8_t>(cell);
  emit SelectionChanged(cell);
}

void TurnSequence::UpdateScores() {
  const PieceCounts counts = CountPieces(state_.Board);
  emit ScoresChanged(counts.red, counts.blue);
}

// The end of a move being shown, a person's or the computer's:
//
//   captures applied ─► timer off, board drawn, scores
//      │ the computer's move ended: SwitchTurn (Red)
//      ├─► MoveShown (the news), HoverOutdated (the pointer read again)
//      ├─► CheckGameOver: the side to move stuck ─► GameEnded, and nothing more
//      └─► against the computer, after a person's move: StartSearch (Blue's answer)
void TurnSequence::FinishMove() {
  timer_.stop();
  timer_.setInterval(kMovePeriod);
  state_.AnimStep = kAnimIdle;
  SetSelected(kNoCell);
  emit BoardChanged();
  UpdateScores();
  if (phase_ == TurnPhase::ComputerMoveShown) SwitchTurn();
  history_.Record(Move{state_.FromCell, state_.ToCell}, state_.Board, state_.Turn);
  shownMove_.reset();
  emit HistoryChanged();
  const bool answerDue = phase_ == TurnPhase::PersonMoveShown && mode_ == PlayMode::AgainstComputer;
  // Until the search starts or the game ends, no input: Blue is the computer's.
  if (!answerDue) EnterPhase(TurnPhase::PersonToMove);
  emit MoveShown(answerDue);
  emit HoverOutdated();
  // The end-of-turn test comes first: no search starts once the game is over.
  if (CheckGameOver()) return;
  if (answerDue) StartSearch();
}

// True when the game has ended: the window has been told, and the next game is its to ask for.
bool TurnSequence::CheckGameOver() {
  if (SideCanMove(state_.Board, state_.Turn)) return false;
  EnterPhase(TurnPhase::GameOver);
  emit GameEnded(
      FinishedGame{state_.Board, state_.Level, mode_, history_.TookBack(), history_.Hinted()});
  return true;
}

void TurnSequence::NewGame() {
  NewGame(nextMode_);
}

void TurnSequence::NewGame(PlayMode mode) {
  nextMode_ = mode;
  if (searching_) {
    // The search unwinds and SearchDone sets up the new game.
    state_.AbortSearch = 1;
    EnterPhase(TurnPhase::NewGameDue);
    return;
  }
  StopShownMove();
  SetUpNewGame();
}

// A move still being shown would go on over the new position: it stops here.
void TurnSequence::StopShownMove() {
  timer_.stop();
  timer_.setInterval(kMovePeriod);
  state_.AnimStep = kAnimIdle;
  state_.ComputerDue = 0;
}

// A press or a pending action of the old position counts for nothing in the new one.
void TurnSequence::SetUpNewGame() {
  mode_ = nextMode_;
  EnterPhase(TurnPhase::PersonToMove);
  SetSelected(kNoCell);
  SetInitialPosition(state_);
  hoverCell_ = kNoCell;
  pressCell_ = kNoCell;
  StartHistory();
  emit ScoresChanged(2, 2);
  emit BoardChanged();
  emit NewGameSetUp();
}

void TurnSequence::SetUpPosition(const BoardCells& board, int side) {
  StopShownMove();
  SetSelected(kNoCell);
  SetInitialPosition(state_);
  state_.Board = board;
  state_.Turn = static_cast<std::uint8_t>(side);
  EnterPhase(ComputerToMove() ? TurnPhase::ComputerToMove : TurnPhase::PersonToMove);
  hoverCell_ = kNoCell;
  pressCell_ = kNoCell;
  StartHistory();
  UpdateScores();
  emit BoardChanged();
}

// A game's first position, nothing to take back, and no hint yet.
void TurnSequence::StartHistory() {
  history_.Start(state_.Board, state_.Turn);
  shownMove_.reset();
  hint_.reset();
  emit HistoryChanged();
}

void TurnSequence::StartSearch() {
  EnterPhase(TurnPhase::ComputerToMove);
  searching_ = worker_->StartSearch(state_.Board, state_.Turn, state_.Level);
}

void TurnSequence::SearchDone(const SearchOutcome& outcome) {
  if (stopped_) return;
  searching_ = false;
  if (phase_ == TurnPhase::NewGameDue) {
    SetUpNewGame();
    state_.AbortSearch = 0;
    return;
  }
  if (phase_ == TurnPhase::HintSearched) {
    HintDone(outcome);
    return;
  }
  EnterPhase(TurnPhase::ComputerMoveShown);
  state_.FromCell = outcome.FromCell;
  state_.ToCell = outcome.ToCell;
  if (quickPlay_) {
    state_.AnimStep = kAnimCapturesDue;
    if (state_.FromCell != kNoCell) state_.Board[state_.FromCell] = kEmpty;
    state_.Board[state_.ToCell] = kBlue;
    SetSelected(state_.ToCell);
    shownMove_ = Move{state_.FromCell, state_.ToCell};
    emit BoardChanged();
  }
  timer_.start();
}

}  // namespace morvane
