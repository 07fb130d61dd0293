// A seeded random player that uses the aids among everything else, in any phase of a turn: clicks,
// keys, undo, redo, hints, new games, modes, levels and the aids turned on and off. After every
// event the game at rest is its history's current position, a hint is a legal move marked on the
// board, and with an aid off nothing of it shows. A failure names the seed and the event.
#include <QTest>

#include "common/test_scale.h"
#include "game/moves.h"
#include "game/position_text.h"
#include "game/random_play.h"
#include "game/rules.h"
#include "ui/animation.h"
#include "ui/board_marks.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

constexpr int kEvents = 1000;

const char* const kAids[] = {"MShowTurn", "MLegalMoves", "MLastMove", "MAskNewGame"};

}  // namespace

class AidsRandomTest : public QObject, WindowFixture {
  Q_OBJECT

  TurnSequence& turns() { return Parts(form()).Turns(); }

  QString Act(SeededRandom& random) {
    const int roll = random.Below(100);
    prompter_->confirmYes = random.Percent(50);
    if (roll < 30 && turns().InputLive()) {
      // A legal move by the mouse: the source first for a jump.
      const std::vector<Move> moves = LegalMoves(state().Board, state().Turn);
      if (moves.empty()) return "no move";
      const Move move = moves[random.Below(static_cast<int>(moves.size()))];
      if (move.from != kNoCell && state().Selected != move.from) ClickCell(form(), move.from);
      ClickCell(form(), move.to);
      return QString("move %1 %2").arg(move.from).arg(move.to);
    }
    if (roll < 35) {
      const int cell = random.Below(kCells);
      ClickCell(form(), cell);
      return QString("click %1").arg(cell);
    }
    if (roll < 38) {
      ClickCell(form(), random.Below(kCells), Qt::RightButton);
      return "right click";
    }
    if (roll < 44) {
      const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                              Qt::Key_Down, Qt::Key_Space, Qt::Key_Escape};
      const Qt::Key key = keys[random.Below(6)];
      QTest::keyClick(Parts(form()).BoardWidget(), key);
      return QString("key %1").arg(key);
    }
    if (roll < 50) return Trigger("MUndo"), "undo";
    if (roll < 55) return Trigger("MRedo"), "redo";
    if (roll < 59) return Trigger("MHint"), "hint";
    if (roll < 61) return Trigger("MNew"), "new game";
    if (roll < 62) {
      const bool two = Action("M2Players")->isChecked();
      Trigger(two ? "M1Player1Computer" : "M2Players");
      return "mode";
    }
    if (roll < 63) {
      const int level = random.Between(1, 3);
      Trigger(qPrintable(QString("MLevel%1").arg(level)));
      return QString("level %1").arg(level);
    }
    if (roll < 65) return Trigger("MQuickPlay"), "quick play";
    if (roll < 70) {
      const char* aid = kAids[random.Below(4)];
      Trigger(aid);
      return aid;
    }
    if (roll < 74 && !Parts(form()).Searching()) {
      // A game near its end, so that games end often: Red to move, as against the computer.
      const Position late = RandomFill(random.Next(), random.Between(1, 5));
      if (!SideCanMove(late.board, kRed)) return "no late game";
      StartFrom(late.board, kRed);
      return QString::fromStdString("late game " + FormatPosition({late.board, kRed}));
    }
    // Time passes: a tick of a move being shown, or the search's answer.
    if (Parts(form()).Timer().isActive()) {
      const int ticks = random.Between(1, 12);
      for (int i = 0; i < ticks && Parts(form()).Timer().isActive(); ++i) turns().TimerTick();
      return QString("%1 ticks").arg(ticks);
    }
    QTest::qWait(random.Between(0, 20));
    return "wait";
  }

  QString Broken() {
    const GameState& s = state();
    const TurnPhase phase = turns().Phase();
    const GameHistory& history = turns().History();
    const BoardView& board = *Parts(form()).BoardWidget();
    const AidChoices& aids = Parts(form()).Aids();
    if (!aids.legalMoves && board.Marks().legal != BoardMarks{}.legal) return "legal marks shown";
    if (!aids.lastMove && board.Marks().last) return "last move shown";
    if (board.Marks().hint != turns().ShownHint()) return "hint mark differs";
    if (turns().ShownHint() && phase != TurnPhase::PersonToMove && phase != TurnPhase::HintSearched)
      return "a hint outside the player's turn";
    const bool atRest = phase == TurnPhase::PersonToMove || phase == TurnPhase::GameOver;
    if (!atRest) return {};
    if (Parts(form()).Timer().isActive() || s.AnimStep != kAnimIdle) return "a move shown at rest";
    if (s.Board != history.Current().board || s.Turn != history.Current().turn)
      return "the board is not the history's position";
    if (Score("LRedRat") != QString::number(CountPieces(s.Board).red) ||
        Score("LBlueRat") != QString::number(CountPieces(s.Board).blue))
      return "scores differ";
    if (phase == TurnPhase::GameOver) {
      if (SideCanMove(s.Board, s.Turn)) return "game over with a move left";
      if (!aids.showTurn) return "a finished game kept without whose turn shown";
    }
    if (const std::optional<Move> hint = turns().ShownHint()) {
      const std::vector<Move> moves = LegalMoves(s.Board, s.Turn);
      if (std::find(moves.begin(), moves.end(), *hint) == moves.end()) return "hint not legal";
    }
    for (int i = 1; i <= history.CurrentIndex(); ++i) {
      const HistoryEntry& entry = history.At(i);
      BoardCells replay = history.At(i - 1).board;
      const int mover = history.At(i - 1).turn;
      if (!entry.move || entry.board[entry.move->to] != mover) return "history's mover";
      MakeMove(replay, mover, entry.move->from, entry.move->to);
      if (replay != entry.board) return QString("history position %1").arg(i);
    }
    return {};
  }

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void RandomPlay_data() {
    QTest::addColumn<quint64>("seed");
    for (quint64 seed = 1; seed <= 6; ++seed)
      QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }
  void RandomPlay() {
    QFETCH(quint64, seed);
    SeededRandom random(seed);
    QStringList trail;
    const int events = Scaled(kEvents);
    for (int event = 0; event < events; ++event) {
      trail << Act(random);
      if (trail.size() > 12) trail.removeFirst();
      const QString broken = Broken();
      if (!broken.isEmpty())
        QFAIL(qPrintable(QString("seed %1, event %2: %3 after %4")
                             .arg(seed)
                             .arg(event)
                             .arg(broken, trail.join(", "))));
    }
    // Whatever happened, the game still plays on: the search's answer comes and the move ends.
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
    QVERIFY2(Broken().isEmpty(), qPrintable(Broken()));
  }
};

QTEST_MAIN(AidsRandomTest)
#include "aids_random_test.moc"
