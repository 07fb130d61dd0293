#include "random_player.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <vector>

#include "common/form_parts.h"
#include "game/rules.h"
#include "invariants.h"
#include "ui/animation.h"
#include "ui/main_form.h"

namespace morvane::stress {

using test::Parts;

namespace {

constexpr int kBoardLeft = 120;
constexpr int kBoardTop = 1;
constexpr int kTile = 40;
// On the score panel, away from the board.
constexpr QPoint kPark(60, 200);
// Hang guards only: a search at the top level, or its abort, is far quicker than this.
constexpr int kComputerGuardMs = 60000;

QPoint CellCentre(int cell) {
  return {kBoardLeft + kTile * ColOf(cell) + kTile / 2,
          kBoardTop + kTile * RowOf(cell) + kTile / 2};
}

struct Move {
  int from;  // kNoCell for a clone
  int to;
};

std::vector<Move> LegalMoves(const BoardCells& board, int side) {
  std::vector<Move> moves;
  for (int to = 0; to < kCells; ++to) {
    if (board[to] != kEmpty) continue;
    if (CanClone(board, side, to)) moves.push_back({kNoCell, to});
    for (int from = 0; from < kCells; ++from)
      if (IsJump(board, side, from, to)) moves.push_back({from, to});
  }
  return moves;
}

}  // namespace

RandomPlayer::RandomPlayer(SeededRandom& rng, std::function<void()> beat)
    : rng_(rng), beat_(std::move(beat)) {}

RandomPlayer::~RandomPlayer() {
  if (form_) ReleaseAll();
}

bool RandomPlayer::Start() {
  form_ = std::make_unique<TFormMain>();

  form_->show();
  form_->activateWindow();
  if (!QTest::qWaitForWindowExposed(form_.get())) return false;
  QTest::mouseMove(Parts(*form_).ClientArea(), kPark);
  return true;
}

bool RandomPlayer::Live() const {
  const GameState& s = Parts(*form_).State();
  return s.AnimStep == kAnimIdle && (s.Turn == kRed || Parts(*form_).TwoPlayers());
}

QPoint RandomPlayer::RandomPoint() {
  if (rng_.Percent(70))
    return {rng_.Between(kBoardLeft, kBoardLeft + 7 * kTile - 1),
            rng_.Between(kBoardTop, kBoardTop + 7 * kTile - 1)};
  return {rng_.Between(-30, 432), rng_.Between(-30, 312)};
}

QString RandomPlayer::WaitFor(const std::function<bool()>& done, int guardMs, const char* what) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > guardMs) return QString("%1 after %2 ms").arg(what).arg(guardMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qSleep(1);
    beat_();
  }
  return {};
}

QString RandomPlayer::Step(QString& done) {
  // Stretches of two moods: one that plays on, so games reach their end, and one that does
  // anything at all, new games and closes included.
  if (stepsInMood_-- == 0) {
    playOn_ = rng_.Percent(50);
    stepsInMood_ = rng_.Between(50, 300);
  }
  const int roll = rng_.Below(1000);
  if (playOn_ && roll < 700) return done = "play on", PlayOn();
  // Weights in thousandths.
  if (roll < 200) return done = "mouse move", MoveMouse();
  if (roll < 270) return done = "press", Press();
  if (roll < 340) return done = "release", Release();
  if (roll < 420) return done = "left click", ClickCell(Qt::LeftButton);
  if (roll < 450) return done = "right click", ClickCell(Qt::RightButton);
  if (roll < 470) return done = "double click", DoubleClickCell();
  if (roll < 650) return done = "legal move", PlayLegalMove();
  if (roll < 800) return done = "tick", Tick();
  if (roll < 840) return done = "finish move", FinishShownMove();
  if (roll < 870) return done = "wait", Wait();
  if (roll < 900) return done = "wait for computer", WaitForComputer();
  if (roll < 920) return done = "quick play", Trigger("MQuickPlay");
  if (roll < 930) return done = "MCampions", Trigger("MCampions");
  if (roll < 940) return done = "MAbout", Trigger("MAbout");
  if (playOn_) return done = "mouse move", MoveMouse();
  if (roll < 955) return done = "MNew", NewGameCommand([this] { Trigger("MNew"); });
  if (roll < 970) return done = "level", ChooseLevel();
  if (roll < 980) return done = "mode", ChooseMode();
  if (roll < 987) return done = "short-cut", ShortCut();
  if (roll < 995) return done = "close during a search", CloseAndRestart(true);
  return done = "close", CloseAndRestart(false);
}

QString RandomPlayer::PlayOn() {
  if (QString error = PlayLegalMove(); !error.isEmpty()) return error;
  if (QString error = FinishShownMove(); !error.isEmpty()) return error;
  if (QString error = WaitForComputer(); !error.isEmpty()) return error;
  return FinishShownMove();
}

QString RandomPlayer::MoveMouse() {
  QTest::mouseMove(Parts(*form_).ClientArea(), RandomPoint());
  return {};
}

QString RandomPlayer::Press() {
  // A person holds any button down, but cannot press one that is already down.
  static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                             Qt::RightButton, Qt::MiddleButton};
  const Qt::MouseButton button = kButtons[rng_.Below(5)];
  if (held_ & button) return MoveMouse();
  held_ |= button;
  // A window system reports the motion before the press, so the hover is where the press is.
  const QPoint at = RandomPoint();
  QTest::mouseMove(Parts(*form_).ClientArea(), at);
  QTest::mousePress(Parts(*form_).ClientArea(), button, {}, at);
  return {};
}

QString RandomPlayer::Release() {
  if (held_ == Qt::NoButton) return MoveMouse();
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if ((held_ & button) && (rng_.Percent(50) || held_ == button)) {
      held_ &= ~button;
      const QPoint at = RandomPoint();
      QTest::mouseMove(Parts(*form_).ClientArea(), at);
      QTest::mouseRelease(Parts(*form_).ClientArea(), button, {}, at);
      return {};
    }
  }
  return {};
}

void RandomPlayer::ReleaseAll() {
  // Let go where the pointer is, off the board, before going anywhere: letting go on the cell
  // about to be clicked would be a click of its own.
  if (held_ == Qt::NoButton) return;
  QTest::mouseMove(Parts(*form_).ClientArea(), kPark);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!(held_ & button)) continue;
    held_ &= ~button;
    QTest::mouseRelease(Parts(*form_).ClientArea(), button, {}, kPark);
  }
}

void RandomPlayer::Click(QPoint at, Qt::MouseButton button) {
  ReleaseAll();
  // The window system reports only real motion, so the pointer leaves for the panel first.
  QTest::mouseMove(Parts(*form_).ClientArea(), kPark);
  QTest::mouseMove(Parts(*form_).ClientArea(), at);
  QTest::mouseClick(Parts(*form_).ClientArea(), button, {}, at);
}

QString RandomPlayer::ClickCell(Qt::MouseButton button) {
  Click(CellCentre(rng_.Below(kCells)), button);
  return {};
}

QString RandomPlayer::DoubleClickCell() {
  const QPoint at = CellCentre(rng_.Below(kCells));
  Click(at, Qt::LeftButton);
  QTest::mouseDClick(Parts(*form_).ClientArea(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(Parts(*form_).ClientArea(), Qt::LeftButton, {}, at);
  return {};
}

QString RandomPlayer::PlayLegalMove() {
  // A held right button let go drops the selection: let go first, then read what to do.
  ReleaseAll();
  if (!Live()) return {};
  const GameState& s = Parts(*form_).State();
  const std::uint8_t mover = s.Turn;
  const std::vector<Move> moves = LegalMoves(s.Board, mover);
  if (moves.empty()) return "the side to move has no move, yet the game goes on";
  const Move move = moves[rng_.Below(int(moves.size()))];
  auto click = [this](int cell, Qt::MouseButton button) { Click(CellCentre(cell), button); };
  if (move.from == kNoCell) {
    // With a piece selected only its jumps are offered; a right click drops the selection.
    if (s.Selected != kNoCell) click(move.to, Qt::RightButton);
  } else if (s.Selected != move.from) {
    click(move.from, Qt::LeftButton);
    if (s.Selected != move.from)
      return QString("a click on cell %1 did not select it").arg(move.from);
  }
  click(move.to, Qt::LeftButton);
  if (s.Board[move.to] != mover || s.Turn == mover || s.AnimStep == kAnimIdle ||
      !Parts(*form_).Timer().isActive())
    return QString("the legal move %1 -> %2 was not put down").arg(move.from).arg(move.to);
  return {};
}

QString RandomPlayer::Tick() {
  // The timer's own slot, as if it had fired; it only fires while it runs.
  if (Parts(*form_).Timer().isActive()) Parts(*form_).Turns().TimerTick();
  return {};
}

QString RandomPlayer::FinishShownMove() {
  for (int tick = 0; tick < 12 && Parts(*form_).Timer().isActive(); ++tick)
    Parts(*form_).Turns().TimerTick();
  if (Parts(*form_).Timer().isActive()) return "a move was still shown after 12 ticks";
  return {};
}

QString RandomPlayer::Wait() {
  QTest::qWait(rng_.Percent(70) ? rng_.Between(0, 20) : rng_.Between(20, 150));
  return {};
}

QString RandomPlayer::WaitForComputer() {
  const GameState& s = Parts(*form_).State();
  if (Parts(*form_).TwoPlayers() || s.Turn != kBlue || !MoveFinished(*form_)) return {};
  // Blue to move, nothing shown: the worker is searching, and its move starts the timer.
  ++seen_.computerMovesWaitedFor;
  return WaitFor([&] { return Parts(*form_).Timer().isActive() || s.Turn != kBlue; },
                 kComputerGuardMs, "the computer did not answer");
}

QString RandomPlayer::Trigger(const char* action) {
  QAction* item = form_->findChild<QAction*>(action);
  if (!item) return QString("no menu item %1").arg(action);
  item->trigger();
  return {};
}

QString RandomPlayer::NewGameCommand(const std::function<void()>& command) {
  command();
  const GameState& s = Parts(*form_).State();
  if (s.AbortSearch != 0) {
    ++seen_.abortedByNewGame;
    // A search was running: it unwinds, and its hand-back sets up the new game.
    const QString error = WaitFor([&] { return s.AbortSearch == 0 && !Parts(*form_).Searching(); },
                                  kComputerGuardMs, "the aborted search never handed back");
    if (!error.isEmpty()) return error;
  }
  if (QString error = CheckFreshGame(*form_); !error.isEmpty()) return "new game: " + error;
  // Nothing that was under way before may still arrive and change the new game.
  QTest::qWait(rng_.Between(0, 30));
  if (QString error = CheckFreshGame(*form_); !error.isEmpty())
    return "after the new game: " + error;
  return {};
}

QString RandomPlayer::ChooseLevel() {
  const int roll = rng_.Below(100);
  const int level = roll < 80   ? rng_.Between(0, 2)
                    : roll < 95 ? rng_.Between(3, 4)
                                : rng_.Between(5, 6);
  const QByteArray name = "MLevel" + QByteArray::number(level + 1);
  if (level == Parts(*form_).State().Level) return Trigger(name.constData());
  return NewGameCommand([&] { Trigger(name.constData()); });
}

QString RandomPlayer::ChooseMode() {
  const bool two = rng_.Percent(50);
  const char* name = two ? "M2Players" : "M1Player1Computer";
  if (two == Parts(*form_).TwoPlayers()) return Trigger(name);
  return NewGameCommand([&] { Trigger(name); });
}

QString RandomPlayer::ShortCut() {
  ReleaseAll();
  if (rng_.Percent(85))
    return NewGameCommand([&] { QTest::keyClick(form_.get(), Qt::Key_G, Qt::ControlModifier); });
  QTest::keyClick(form_.get(), Qt::Key_X, Qt::ControlModifier);
  if (form_->isVisible()) return "Ctrl+X did not close the window";
  return CloseAndRestart(false);
}

QString RandomPlayer::CloseAndRestart(bool mustBeSearching) {
  if (mustBeSearching && !Parts(*form_).TwoPlayers()) {
    // Red's move shown to its end hands the board to the worker.
    if (QString error = PlayLegalMove(); !error.isEmpty()) return error;
    if (QString error = FinishShownMove(); !error.isEmpty()) return error;
  }
  const int level = Parts(*form_).State().Level;
  const bool quick = Parts(*form_).QuickPlay();
  ReleaseAll();
  if (Parts(*form_).Searching()) ++seen_.closedWhileSearching;
  ++seen_.restarts;
  form_->close();
  if (form_->isVisible()) return "the window did not close";
  form_.reset();
  // A result the worker posted before the window went must be dropped with it.
  QCoreApplication::processEvents();
  QTest::qWait(rng_.Between(0, 20));
  if (!Start()) return "the window did not come up again";
  if (Parts(*form_).State().Level != level) return "the level was not restored";
  if (Parts(*form_).QuickPlay() != quick) return "quick play was not restored";
  if (Parts(*form_).TwoPlayers()) return "a new start is not against the computer";
  if (QString error = CheckFreshGame(*form_); !error.isEmpty()) return "after a restart: " + error;
  return {};
}

}  // namespace morvane::stress
