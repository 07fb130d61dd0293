// The one writer of the game's state in the window, and the game's flow alone. The input parts
// hand it what the player did (the pointer over a cell, a press, a release, a key on a cell); it
// applies the move, switches the turn, shows each move with the one timer, has the worker search
// the computer's answer, tells when a game has ended and sets up new games. What it changed goes
// out through its signals, to the drawing, the pointer's cursor and what assistive technology is
// told; everything else reads `const GameState&`. It opens no window: the end of a game is the
// window's (GameEnded), which then asks for the next game.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "computer_worker.h"
#include "game/game_history.h"
#include "game/game_state.h"
#include "search/search_outcome.h"
#include "turn_phase.h"

namespace morvane {

class TurnSequence : public QObject {
  Q_OBJECT

 public:
  TurnSequence();
  ~TurnSequence() override;

  const GameState& State() const { return state_; }
  const QTimer& Timer() const { return timer_; }
  TurnPhase Phase() const { return phase_; }
  // The mode of the game on the board; a new game asked for while a search unwinds has its own.
  PlayMode Mode() const { return mode_; }
  // The mode of the next game set up: the last one asked for.
  PlayMode NextMode() const { return nextMode_; }
  // A job is with the worker and its SearchDone has not run yet.
  bool Searching() const { return searching_; }
  // No move is shown and the side to move is a person.
  bool InputLive() const { return phase_ == TurnPhase::PersonToMove; }
  // What a left click on the cell would do now; haNone while input is not live.
  HoverActionCode ClickActionAt(int cell) const;

  // The player (turn_input.cpp). Cells are kNoCell off the board; none of these acts while
  // input is not live.
  // The pointer is over `cell`: the pending action there, or nothing while input is not live.
  std::optional<HoverActionCode> PointAt(int cell);
  void Press(int cell);
  void Release(int cell);
  // The right button or Escape let go of the selection. A key that cannot act now is refused
  // aloud (KeyRefused); the pointer's are dropped without a word.
  void Deselect(InputFrom from);
  // Space or Return (`key`) on the keyboard cursor's `cell`: a press and a release there, with
  // what a click there offers. False when refused.
  bool Activate(int cell, InputFrom key);

  void SetLevel(int level);
  // Read when a move is put down or handed back, so one being shown finishes as it started.
  void SetQuickPlay(bool quick) { quickPlay_ = quick; }
  void TimerTick();
  // Nothing is pending until the pointer moves, and the cursor is left as it was: it changes
  // with the pointer's next evaluation, as after any move. While the worker searches, the search
  // is only asked to stop and its hand-back sets up the game. Without a mode: the mode of the
  // last one asked for.
  void NewGame(PlayMode mode);
  void NewGame();
  // A game from `board` with `side` to move, set up as a new game is but told to no one: for the
  // tests, which start from positions no short game reaches. Not while a search runs.
  void SetUpPosition(const BoardCells& board, int side);
  // The worker's result, on the GUI thread.
  void SearchDone(const SearchOutcome& outcome);

  // The aids (turn_aids.cpp): a turn taken back or put back, against the computer its answer
  // with the person's move before it, one move with two players; the computer's own search at
  // the chosen level for the side to move. Each refuses while a move is shown or a search runs.
  AidAnswer Undo();
  AidAnswer Redo();
  AidAnswer Hint();
  bool CanUndo() const;
  bool CanRedo() const;
  // The positions of this game and whether it still ranks.
  const GameHistory& History() const { return history_; }
  // The move last put on the board: the one being shown, else the last of the history.
  std::optional<Move> LastMove() const;
  // The hint found for the position on the board, until the next move or game.
  std::optional<Move> ShownHint() const { return hint_; }
  // The window closes: no tick, search or hand-back runs after this.
  void Stop();

 signals:
  // Board or Selected changed: the whole board is to be drawn again.
  void BoardChanged();
  // One cell shows `tile` until the board is drawn again: a frame, or a press's preview.
  void TileChanged(int tile, int cell);
  void ScoresChanged(int red, int blue);
  // Selected changed, by the player or by the computer's move being shown.
  void SelectionChanged(int cell);
  // The player changed the selection to `cell`, with the pointer or a key.
  void PlayerSelected(int cell, InputFrom from);
  // A key could not act: a move is shown, or the computer is to move.
  void KeyRefused(bool computerToMove);
  // What a click under a pointer that stayed still would do may have changed.
  void HoverOutdated();
  // A person's move is on the board, handed to the timer.
  void MovePlaced();
  void TurnSwitched(int side);
  // A move has been shown to its end and the side to move is set, before the end-of-turn test.
  // `answerDue`: the computer answers it.
  void MoveShown(bool answerDue);
  // The side to move is stuck: the game is over, its final position on the board. Nothing moves
  // until NewGame is asked for.
  void GameEnded(const FinishedGame& game);
  // The initial position stands, Red to move, nothing pending.
  void NewGameSetUp();
  // The turn's phase changed.
  void PhaseChanged(TurnPhase phase);
  // The history changed: a move recorded, a turn taken back or put back, a new game.
  void HistoryChanged();
  // A turn taken back or put back: the position stands, its side to move is to play.
  void TurnRestored(bool undone);
  // The hint for the position on the board, found.
  void HintFound(const Move& move);

 private:
  bool ComputerToMove() const { return mode_ == PlayMode::AgainstComputer && state_.Turn == kBlue; }
  void EnterPhase(TurnPhase phase);
  void Act(int cell, HoverActionCode action, InputFrom from);
  void ShowPress(int cell);
  void PlaceMove(int from, int to);
  void SwitchTurn();
  void SetSelected(int cell);
  void UpdateScores();
  void StopShownMove();
  void FinishMove();
  bool CheckGameOver();
  void SetUpNewGame();
  void StartSearch();
  void StartHistory();
  // A turn back (`back`) or forward, when one is there and no move is under way.
  AidAnswer StepThroughHistory(bool back);
  // The position `history_` now stands at, on the board; the game goes on from there.
  void RestoreHistoryEntry(bool undone);
  void HintDone(const SearchOutcome& outcome);
  std::optional<int> HistoryPerson() const;

  GameState state_;
  TurnPhase phase_ = TurnPhase::PersonToMove;
  PlayMode mode_ = PlayMode::AgainstComputer;
  PlayMode nextMode_ = PlayMode::AgainstComputer;  // the mode of the next game set up
  bool quickPlay_ = false;
  QTimer timer_;
  std::unique_ptr<ComputerWorker> worker_;
  int hoverCell_ = kNoCell;  // where the pending action was found
  int pressCell_ = kNoCell;  // a left press of this live turn waiting for its release
  bool searching_ = false;
  bool stopped_ = false;
  GameHistory history_;
  std::optional<Move> shownMove_;  // the move the timer shows, until it is recorded
  std::optional<Move> hint_;
};

}  // namespace morvane
