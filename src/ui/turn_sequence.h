// From a move on the board to the next side's turn: the game state, the one timer that shows each
// move, the worker that searches the computer's answer and its hand-back, and the new game.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "computer_worker.h"
#include "game/game_state.h"
#include "play_options.h"
#include "search/search_outcome.h"

class QWidget;

namespace morvane {

class SettingsStore;

class TurnSequence : public QObject {
 public:
  // What the sequence shows through: the window's drawing, and what follows a move or a new game
  // on the screen (the pointer, what assistive technology is told).
  class Screen {
   public:
    virtual void DrawTile(int tile, int cell) = 0;
    virtual void DrawBoard() = 0;
    virtual void UpdateScores() = 0;
    virtual void ShowScores(int red, int blue) = 0;
    // The move has been shown to its end and the side to move is set, before the end-of-turn test.
    virtual void MoveShown() = 0;
    // The initial position stands, Red to move, nothing pending.
    virtual void NewGameShown() = 0;

   protected:
    ~Screen() = default;
  };

  // `window` owns the end-of-game dialogs; `store` holds the champions.
  TurnSequence(Screen& screen, PlayOptions options, QWidget& window, SettingsStore& store);
  ~TurnSequence() override;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  QTimer& Timer() { return timer_; }
  // A job is with the worker and its SearchDone has not run yet.
  bool Searching() const { return searching_; }

  // A move stands on the board with AnimStep set: the timer shows it from here.
  void HandOff();
  void TimerTick();
  void FinishMove();
  void CheckGameOver();
  void NewGame();
  // The worker's result, on the GUI thread.
  void SearchDone(const SearchOutcome& outcome);
  // The window closes: no tick, search or hand-back runs after this.
  void Stop();

 private:
  void SetUpNewGame();
  void StartSearch();

  Screen& screen_;
  const PlayOptions options_;
  QWidget& window_;
  SettingsStore& store_;
  GameState state_;
  QTimer timer_;
  std::unique_ptr<ComputerWorker> worker_;
  bool searching_ = false;
  bool stopped_ = false;
};

}  // namespace morvane
