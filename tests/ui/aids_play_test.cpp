// The aids in play in the real window: turns taken back to the game's start and put back, the
// hint against the engine tool's answer, the ranking of a game that used them, the question
// before a game is given up, and whose turn and the result shown.
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <atomic>

#include "game/moves.h"
#include "game/position_text.h"
#include "game/random_play.h"
#include "game/rules.h"
#include "search/fast_search.h"
#include "ui/aid_texts.h"
#include "ui/animation.h"
#include "ui/board_marks.h"
#include "ui/tiles.h"
#include "ui/turn_panel.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

// The engine tool's move for a position at a level: FROM (255 for a clone) and TO.
std::optional<Move> EngineMove(const Position& position, int level) {
  QProcess engine;
  engine.start(MORVANE_ENGINE, {"search", QString::fromStdString(FormatPosition(position)),
                                QString::number(level)});
  if (!engine.waitForFinished(60000) || engine.exitCode() != 0) return std::nullopt;
  const QStringList fields = QString::fromLatin1(engine.readAllStandardOutput()).split(' ');
  if (fields.size() != 5) return std::nullopt;
  const int from = fields[0].toInt();
  return Move{static_cast<std::int8_t>(from == 255 ? kNoCell : from),
              static_cast<std::int8_t>(fields[1].toInt())};
}

}  // namespace

class AidsPlayTest : public QObject, WindowFixture {
  Q_OBJECT

  TurnSequence& turns() { return Parts(form()).Turns(); }

  // Red's move by the mouse, then everything up to Red's next turn or the game's end.
  void PlayRed(const Move& move) {
    if (move.from != kNoCell) ClickCell(form(), move.from);
    ClickCell(form(), move.to);
    QVERIFY(turns().Phase() == TurnPhase::PersonMoveShown);
    Answer();
  }
  void Answer() {
    TickToTheEnd();
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
  }
  bool Shows(int cell, int tile) { return ShowsTile(form(), cell, tile); }

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  // The positions the history holds are the rules' replay of its moves, Blue's the engine's own
  // answers; undo walks them back to the start, one whole turn at a time, and redo forward.
  void UndoAndRedoWalkTheWholeGame() {
    Trigger("MQuickPlay");
    Trigger("MLevel3");
    // A game that ends early stays on the board, to be taken back from its end.
    Trigger("MShowTurn");
    for (int turn = 0; turn < 8 && turns().Phase() == TurnPhase::PersonToMove; ++turn) {
      const std::vector<Move> moves = LegalMoves(state().Board, kRed);
      PlayRed(moves[(turn * 7) % moves.size()]);
    }
    const GameHistory& history = turns().History();
    QVERIFY(history.Size() >= 7);

    std::atomic<std::uint8_t> abort{0};
    FastSearch search(abort);
    BoardCells board = InitialBoard();
    int side = kRed;
    for (int i = 1; i < history.Size(); ++i) {
      const HistoryEntry& entry = history.At(i);
      QVERIFY(entry.move);
      QCOMPARE(int(entry.board[entry.move->to]), side);
      if (side == kBlue) {
        const SearchOutcome answer = search.Run(board, kBlue, 2);
        QCOMPARE(*entry.move, (Move{answer.FromCell, answer.ToCell}));
      }
      MakeMove(board, side, entry.move->from, entry.move->to);
      side = OtherSide(side);
      QVERIFY2(entry.board == board, qPrintable(QString("position %1").arg(i)));
      QCOMPARE(int(entry.turn), side);
    }

    const int last = history.CurrentIndex();
    QSignalSpy restored(&turns(), &TurnSequence::TurnRestored);
    int undone = 0;
    while (turns().CanUndo()) {
      const int before = history.CurrentIndex();
      Trigger("MUndo");
      // Two plies back, or one from a final position where Blue is stuck.
      QCOMPARE(history.CurrentIndex(), history.At(before).turn == kRed ? before - 2 : before - 1);
      QVERIFY(state().Board == history.Current().board);
      QCOMPARE(int(state().Turn), int(kRed));
      QCOMPARE(Score("LRedRat"), QString::number(CountPieces(state().Board).red));
      ++undone;
    }
    QCOMPARE(history.CurrentIndex(), 0);
    QVERIFY(state().Board == InitialBoard());
    QCOMPARE(restored.count(), undone);
    QVERIFY(!prompter_->events.contains("beep"));
    // One more is refused aloud and in view: nothing is left to take back.
    Trigger("MUndo");
    QCOMPARE(history.CurrentIndex(), 0);
    QCOMPARE(prompter_->events.count("beep"), 1);
    QCOMPARE(Parts(form()).Panel().Line(), AidTexts::NothingToUndo());

    while (turns().CanRedo()) Trigger("MRedo");
    QCOMPARE(history.CurrentIndex(), last);
    QVERIFY(state().Board == history.At(last).board);
    const bool over = !SideCanMove(state().Board, state().Turn);
    QVERIFY(turns().Phase() == (over ? TurnPhase::GameOver : TurnPhase::PersonToMove));
  }

  void ANewMoveEndsWhatCouldBeRedone() {
    Trigger("MQuickPlay");
    PlayRed({kNoCell, 1});
    PlayRed({kNoCell, 8});
    Trigger("MUndo");
    QVERIFY(turns().CanRedo());
    PlayRed({kNoCell, 7});
    QVERIFY(!turns().CanRedo());
    QCOMPARE(turns().Redo(), AidAnswer::Nothing);
  }

  // Never half a move: while a move is shown or the computer searches, nothing changes, and the
  // player hears why.
  void RefusedWhileAMoveIsShownOrTheComputerSearches() {
    Trigger("MLevel7");
    PlayRed({kNoCell, 1});
    const GameHistory& history = turns().History();
    const int at = history.CurrentIndex();
    const BoardCells board = state().Board;
    ClickCell(form(), 7);
    QVERIFY(turns().Phase() == TurnPhase::PersonMoveShown);
    QCOMPARE(turns().Undo(), AidAnswer::Busy);
    QCOMPARE(turns().Hint(), AidAnswer::Busy);
    prompter_->events.clear();
    Trigger("MUndo");
    QCOMPARE(prompter_->events, QStringList{"beep"});
    QVERIFY(state().AnimStep != kAnimIdle);
    QCOMPARE(history.CurrentIndex(), at);
    TickToTheEnd();
    QVERIFY(turns().Phase() == TurnPhase::ComputerToMove);
    QCOMPARE(turns().Undo(), AidAnswer::Busy);
    QCOMPARE(turns().Redo(), AidAnswer::Busy);
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 20000);
    TickToTheEnd();
    QVERIFY(turns().Phase() == TurnPhase::PersonToMove);
    QCOMPARE(turns().Undo(), AidAnswer::Done);
    QVERIFY(state().Board == board);
  }

  // The hint is the engine tool's move for the same position and level.
  void HintIsTheEnginesMove_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("plies");
    QTest::addColumn<int>("level");
    QTest::newRow("start, level 1") << 1 << 0 << 0;
    QTest::newRow("opening, level 3") << 2 << 6 << 2;
    QTest::newRow("middle, level 5") << 3 << 20 << 4;
    QTest::newRow("middle, level 7") << 4 << 30 << 6;
    QTest::newRow("late, level 6") << 5 << 60 << 5;
  }
  void HintIsTheEnginesMove() {
    QFETCH(int, seed);
    QFETCH(int, plies);
    QFETCH(int, level);
    Trigger(qPrintable(QString("MLevel%1").arg(level + 1)));
    Position position = RandomGame(static_cast<std::uint64_t>(seed), plies);
    if (!SideCanMove(position.board, position.side)) QSKIP("the game ended early");
    // Against the computer the person plays Red; with two players either side asks.
    if (position.side == kBlue) Trigger("M2Players");
    StartFrom(position.board, position.side);
    const std::optional<Move> engine = EngineMove(position, level);
    QVERIFY(engine);
    QSignalSpy found(&turns(), &TurnSequence::HintFound);
    Trigger("MHint");
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 20000);
    QCOMPARE(turns().ShownHint(), engine);
    QVERIFY(turns().Phase() == TurnPhase::PersonToMove);
    QVERIFY(turns().History().Hinted());
    QVERIFY(state().Board == position.board);
    // Marked on its cells until the next move.
    QVERIFY(Parts(form()).BoardWidget()->Marks().hint == engine);
    QVERIFY(!Shows(engine->to, 0));
    const std::vector<Move> moves = LegalMoves(state().Board, state().Turn);
    const Move other = moves.front() == *engine ? moves.back() : moves.front();
    if (other.from != kNoCell) ClickCell(form(), other.from);
    ClickCell(form(), other.to);
    QVERIFY(!turns().ShownHint());
    QVERIFY(!Parts(form()).BoardWidget()->Marks().hint);
  }

  void TheHintIsSaid() {
    QSignalSpy found(&turns(), &TurnSequence::HintFound);
    Trigger("MHint");
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
    const Move hint = *turns().ShownHint();
    // Level 1 from the start, as the engine tool gives it.
    QCOMPARE(AidTexts::Hint(hint), QString("Hint: clone to b1."));
  }

  // Red's clone into 1 takes Blue's only piece: the game is over at once, Red 3 to 0, which
  // enters an empty champions table unless a turn was taken back or a hint shown.
  void OnlyAGameWithoutAidsIsRanked_data() {
    QTest::addColumn<QString>("aid");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("none") << "" << QStringList({"exec TRecordBox"});
    QTest::newRow("taken back")
        << "undo"
        << QStringList({"exec TRecordBox",
                        "message Game over! Red wins 3 to 0.\nA move was taken back: this game is "
                        "not ranked."});
    QTest::newRow("hint") << "hint"
                          << QStringList({"message Game over! Red wins 3 to 0.\nA hint was shown: "
                                          "this game is not ranked."});
  }
  void OnlyAGameWithoutAidsIsRanked() {
    QFETCH(QString, aid);
    QFETCH(QStringList, events);
    Trigger("MShowTurn");
    Trigger("MQuickPlay");
    StartFrom(MakeBoard({0}, {8}));
    if (aid == "hint") {
      QSignalSpy found(&turns(), &TurnSequence::HintFound);
      Trigger("MHint");
      QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
    }
    PlayRed({kNoCell, 1});
    QVERIFY(turns().Phase() == TurnPhase::GameOver);
    if (aid == "undo") {
      // The final position stays, and a turn can still be taken back from it.
      Trigger("MUndo");
      QVERIFY(turns().Phase() == TurnPhase::PersonToMove);
      PlayRed({kNoCell, 1});
    }
    QCOMPARE(prompter_->events, events);
    QVERIFY(turns().Phase() == TurnPhase::GameOver);
    SettingsStore store;
    QVERIFY(store.OpenKey(false));
    // The record box was closed: nothing entered in any case.
    QVERIFY(!store.ReadBytes("Data"));
  }

  // Without the aids the end is today's: "Game over!" and the next game at once.
  void TheClassicEndIsUnchanged() {
    Trigger("MQuickPlay");
    Trigger("M2Players");
    StartFrom(MakeBoard({0}, {8}));
    PlayRed({kNoCell, 1});
    QCOMPARE(prompter_->events, QStringList{"message Game over!"});
    QVERIFY(state().Board == InitialBoard());
    QVERIFY(turns().Phase() == TurnPhase::PersonToMove);
    QVERIFY(Parts(form()).Panel().Line().isEmpty());
  }

  void TheFinalPositionStaysUntilTheNextGame_data() {
    QTest::addColumn<QString>("start");
    QTest::newRow("click") << "click";
    QTest::newRow("space") << "space";
    QTest::newRow("ctrl+g") << "ctrl+g";
  }
  void TheFinalPositionStaysUntilTheNextGame() {
    QFETCH(QString, start);
    Trigger("MShowTurn");
    Trigger("MAskNewGame");
    Trigger("M2Players");
    StartFrom(MakeBoard({0}, {8}));
    PlayRed({kNoCell, 1});
    QCOMPARE(prompter_->events, QStringList{"message Game over! Red wins 3 to 0."});
    const BoardCells final = state().Board;
    QCOMPARE(CountPieces(final).red, 3);
    QCOMPARE(Parts(form()).Panel().Line(), QString("Red wins 3 to 0.\n") + AidTexts::NextGame());
    QVERIFY(!Parts(form()).Panel().Mark(kRed).isVisible());
    QVERIFY(!Parts(form()).Panel().Mark(kBlue).isVisible());
    // A click off the board and the right button change nothing.
    ClickAt(form(), QPoint(60, 200));
    ClickCell(form(), 20, Qt::RightButton);
    // Escape has nothing to wait for: no word that the computer or a move is due.
    QSignalSpy refused(&turns(), &TurnSequence::KeyRefused);
    QTest::keyClick(Parts(form()).BoardWidget(), Qt::Key_Escape);
    QCOMPARE(refused.count(), 0);
    QVERIFY(state().Board == final);
    if (start == "click") ClickCell(form(), 30);
    if (start == "space") QTest::keyClick(Parts(form()).BoardWidget(), Qt::Key_Space);
    if (start == "ctrl+g") QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(state().Board == InitialBoard());
    QVERIFY(turns().Phase() == TurnPhase::PersonToMove);
    // No question at the end of a game.
    QCOMPARE(prompter_->events.size(), 1);
    QVERIFY(Parts(form()).Panel().Mark(kRed).isVisible());
  }

  void WhoseTurnBesideTheScores() {
    const TurnPanel& panel = Parts(form()).Panel();
    QVERIFY(!panel.Mark(kRed).isVisible());
    Trigger("MShowTurn");
    QVERIFY(panel.Mark(kRed).isVisible());
    QVERIFY(!panel.Mark(kBlue).isVisible());
    QVERIFY(panel.Line().isEmpty());
    Trigger("MLevel7");
    ClickCell(form(), 1);
    QVERIFY(panel.Mark(kBlue).isVisible());
    TickToTheEnd();
    QVERIFY(turns().Phase() == TurnPhase::ComputerToMove);
    QCOMPARE(panel.Line(), TurnPanel::Thinking());
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 20000);
    QVERIFY(panel.Line().isEmpty());
    TickToTheEnd();
    QVERIFY(panel.Mark(kRed).isVisible());
    QVERIFY(!panel.Mark(kBlue).isVisible());
    Trigger("MShowTurn");
    QVERIFY(!panel.Mark(kRed).isVisible());
  }

  void AskedBeforeAGameIsGivenUp() {
    Trigger("MAskNewGame");
    // Nothing is under way yet: no question.
    Trigger("MNew");
    QVERIFY(prompter_->events.isEmpty());
    Trigger("MQuickPlay");
    PlayRed({kNoCell, 1});
    const BoardCells board = state().Board;
    const QString question =
        "confirm " + AidTexts::NewGameCaption() + " " + AidTexts::NewGameQuestion();

    Trigger("MNew");
    QCOMPARE(prompter_->events, QStringList{question});
    QVERIFY(state().Board == board);
    Trigger("M2Players");
    QVERIFY(Action("M1Player1Computer")->isChecked());
    QVERIFY(turns().Mode() == PlayMode::AgainstComputer);
    Trigger("MLevel4");
    QVERIFY(Action("MLevel1")->isChecked());
    QCOMPARE(int(state().Level), 0);
    QCOMPARE(prompter_->events.size(), 3);
    QVERIFY(state().Board == board);

    prompter_->confirmYes = true;
    Trigger("MLevel4");
    QCOMPARE(int(state().Level), 3);
    QVERIFY(state().Board == InitialBoard());
    QCOMPARE(prompter_->events.size(), 4);
  }

  void WithoutTheAidNoQuestion() {
    Trigger("MQuickPlay");
    PlayRed({kNoCell, 1});
    Trigger("MNew");
    QVERIFY(prompter_->events.isEmpty());
    QVERIFY(state().Board == InitialBoard());
  }

  void TheLastMoveIsMarkedUntilTheNext() {
    Trigger("MQuickPlay");
    PlayRed({kNoCell, 1});
    // Off: the tiles as today.
    QVERIFY(Shows(1, 2));
    Trigger("MLastMove");
    const std::optional<Move> blue = turns().LastMove();
    QVERIFY(blue);
    QCOMPARE(int(state().Board[blue->to]), int(kBlue));
    QVERIFY(!Shows(blue->to, 1));
    QVERIFY(Shows(1, 2));
    PlayRed({0, 2});
    const std::optional<Move> next = turns().LastMove();
    QVERIFY(next && next != blue);
    QVERIFY(Parts(form()).BoardWidget()->Marks().last == next);
    QVERIFY(!Shows(next->to, 1));
    for (int cell : {int(blue->to), int(blue->from)}) {
      if (cell == kNoCell || cell == next->to || cell == next->from) continue;
      QVERIFY(Shows(cell, TileOfCell(state().Board[cell], false)));
    }
    Trigger("MLastMove");
    for (int cell = 0; cell < kCells; ++cell)
      QVERIFY(Shows(cell, TileOfCell(state().Board[cell], false)));
  }
};

QTEST_MAIN(AidsPlayTest)
#include "aids_play_test.moc"
