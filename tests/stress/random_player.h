// A player who does anything a person can do to the window, chosen at random from a seed: moves,
// presses and releases anywhere, right and double clicks, legal moves, every menu command and
// short-cut, quick play, levels and modes, timer ticks, waiting, and closing the window at any
// moment (then the game starts again from what it saved).
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

#include "game/random_play.h"

namespace morvane {
class TFormMain;
}

namespace morvane::stress {

class RandomPlayer {
 public:
  // `beat` is called while the player waits, so the watchdog knows the window still answers.
  RandomPlayer(SeededRandom& rng, std::function<void()> beat);
  // Lets go of any button still held, so the next player starts with none.
  ~RandomPlayer();

  // Starts the game; false when its window does not come up.
  bool Start();
  // One event. Its name goes to `done`; empty result when everything expected held.
  QString Step(QString& done);
  TFormMain& Form() { return *form_; }

  // What the run went through, for its summary line.
  struct Counts {
    int restarts = 0;
    int closedWhileSearching = 0;
    int abortedByNewGame = 0;
    int computerMovesWaitedFor = 0;
  };
  const Counts& Seen() const { return seen_; }

 private:
  QString PlayOn();
  QString MoveMouse();
  QString Press();
  QString Release();
  QString ClickCell(Qt::MouseButton button);
  QString DoubleClickCell();
  QString PlayLegalMove();
  QString Tick();
  QString FinishShownMove();
  QString Wait();
  QString WaitForComputer();
  QString Trigger(const char* action);
  QString NewGameCommand(const std::function<void()>& command);
  QString ChooseLevel();
  QString ChooseMode();
  QString ShortCut();
  QString CloseAndRestart(bool mustBeSearching);

  void Click(QPoint at, Qt::MouseButton button);
  void ReleaseAll();
  bool Live() const;
  QPoint RandomPoint();
  QString WaitFor(const std::function<bool()>& done, int guardMs, const char* what);

  SeededRandom& rng_;
  std::function<void()> beat_;
  std::unique_ptr<TFormMain> form_;
  Qt::MouseButtons held_ = Qt::NoButton;
  Counts seen_;
  bool playOn_ = false;
  int stepsInMood_ = 0;
};

}  // namespace morvane::stress
