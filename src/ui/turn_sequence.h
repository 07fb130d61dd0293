// The one writer of the game's state in the window. The input parts hand it what the player did
// (the pointer over a cell, a press, a release, a key on a cell); it applies the move, switches the
// turn, shows each move with the one timer, has the worker search the computer's answer and sets
// up new games. What it changed goes out through its signals, to the drawing, the pointer's
// cursor and what assistive technology is told; everything else reads `const GameState&`.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "computer_worker.h"
#include "game/game_state.h"
#include "play_options.h"
#include "search/search_outcome.h"

class QWidget;

namespace morvane {

class SettingsStore;

class TurnSequence : public QObject {
  Q_OBJECT

 public:
  // `window` owns the end-of-game dialogs; `store` holds the champions.
  TurnSequence(PlayOptions options, QWidget& window, SettingsStore& store);
  ~TurnSequence() override;

  const GameState& State() const { return state_; }
  const QTimer& Timer() const { return timer_; }
  // A job is with the worker and its SearchDone has not run yet.
  bool Searching() const { return searching_; }
  // Blue is to move against the computer: from the placing of Red's move to the end of Blue's.
  bool ComputerToMove() const;
  // No move is shown and the side to move is a person.
  bool InputLive() const;
  // What a left click on the cell would do now; haNone while input is not live.
  HoverActionCode ClickActionAt(int cell) const;

  // The player (turn_input.cpp). Cells are kNoCell off the board; all of these do nothing while
  // input is not live.
  // The pointer is over `cell`: the pending action there, or nothing while input is not live.
  std::optional<HoverActionCode> PointAt(int cell);
  void Press(int cell);
  void Release(int cell);
  // The right button let go: drops the selection. True when there was one.
  bool Deselect();
  // A key on `cell`: a press and a release there, with what a click there offers.
  void Activate(int cell);

  void SetLevel(int level);
  void TimerTick();
  // Nothing is pending until the pointer moves, and the cursor is left as it was: it changes
  // with the pointer's next evaluation, as after any move.
  void NewGame();
  // A game from `board` with `side` to move, set up as a new game is but told to no one: for the
  // tests, which start from positions no short game reaches. Not while a search runs.
  void SetUpPosition(const BoardCells& board, int side);
  // The worker's result, on the GUI thread.
  void SearchDone(const SearchOutcome& outcome);
  // The window closes: no tick, search or hand-back runs after this.
  void Stop();

 signals:
  // Board or Selected changed: the whole board is to be drawn again.
  void BoardChanged();
  // One cell shows `tile` until the board is drawn again: a frame, or a press's preview.
  void TileChanged(int tile, int cell);
  void ScoresChanged(int red, int blue);
  void SelectionChanged(int cell);
  // What a click under a pointer that stayed still would do may have changed.
  void HoverOutdated();
  // A person's move is on the board, handed to the timer.
  void MovePlaced();
  void TurnSwitched(int side);
  // A move has been shown to its end and the side to move is set, before the end-of-turn test.
  // `answerDue`: the computer answers it.
  void MoveShown(bool answerDue);
  // The side to move is stuck, before the dialogs that end the game.
  void GameOver();
  // The initial position stands, Red to move, nothing pending.
  void NewGameSetUp();

 private:
  void Act(int cell, HoverActionCode action);
  void ShowPress(int cell);
  void PlaceMove(int from, int to);
  void SwitchTurn();
  void SetSelected(int cell);
  void UpdateScores();
  void StopShownMove();
  void FinishMove();
  void CheckGameOver();
  void SetUpNewGame();
  void StartSearch();

  const PlayOptions options_;
  QWidget& window_;
  SettingsStore& store_;
  GameState state_;
  QTimer timer_;
  std::unique_ptr<ComputerWorker> worker_;
  int hoverCell_ = kNoCell;  // where the pending action was found
  int pressCell_ = kNoCell;  // a left press of this live turn waiting for its release
  bool searching_ = false;
  bool stopped_ = false;
};

}  // namespace morvane
