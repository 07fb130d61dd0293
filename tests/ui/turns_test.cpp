// The timer's ticks, driven by hand: frames, captures, the end of a move, game over, new game.
#include <QAction>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "common/champions_helpers.h"
#include "game/rules.h"
#include "ui/animation.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

// The board has seven cells a row, so cell 24 is row 3, column 3, and these are its eight
// neighbours: 16 to 18 above it, 23 and 25 beside it, 30 to 32 below it.
constexpr int kAround24[] = {16, 17, 18, 23, 25, 30, 31, 32};

}  // namespace

// Drives TurnSequence through a real window, mostly by calling TimerTick() directly, so a test can
// look at the state, the tiles and the scores between two steps without waiting. The usual path is
// a position from StartFrom, a click or an outcome handed to SearchDone, then ticks until AnimStep
// is idle and the timer is stopped. Qt Test runs private slots as tests, so the helpers have to
// stay above that section.
class TurnsTest : public QObject, WindowFixture {
  Q_OBJECT

  void SetBoard(std::initializer_list<int> red, std::initializer_list<int> blue, int side = kRed) {
    StartFrom(MakeBoard(red, blue), side);
  }
  // Compares what a repaint really draws, not the board array, because the two differ while
  // captures are being shown. QVERIFY2 leaves only this helper on a mismatch: the failure is
  // recorded, but the calling test runs on.
  void ExpectTiles(std::initializer_list<int> cells, int tile, const char* when) {
    for (int cell : cells)
      QVERIFY2(ShowsTile(form(), cell, tile), qPrintable(QString("%1: cell %2 shows %3, not %4")
                                                             .arg(when)
                                                             .arg(cell)
                                                             .arg(TileShown(form(), cell))
                                                             .arg(tile)));
  }

 private slots:
  // Qt Test calls init() and cleanup() around every data row too, so modes, menu choices and
  // stored results do not carry over from one row to the next.
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  // A jump into 24 with all eight neighbours of the other side: five frames, then all turn.
  void CaptureOfEight_data() {
    // The frames shown depend on who captures: tiles 5 to 9 when Red takes Blue's pieces, 10 to 14
    // when Blue takes Red's. The column holds the first of the five.
    QTest::addColumn<int>("mover");
    QTest::addColumn<int>("firstFrame");
    QTest::newRow("red mover") << int(kRed) << 5;
    QTest::newRow("blue mover, two players") << int(kBlue) << 10;
  }
  void CaptureOfEight() {
    QFETCH(int, mover);
    QFETCH(int, firstFrame);
    // Two-player mode lets the mouse move Blue as well and keeps a search from answering. The
    // command sets up a new game, so it has to come before StartFrom or it would wipe the
    // position.
    Trigger("M2Players");
    const int other = OtherSide(mover);
    BoardCells board{};
    board[10] = board[44] = static_cast<std::uint8_t>(mover);
    for (int cell : kAround24) board[cell] = static_cast<std::uint8_t>(other);
    board[6] = static_cast<std::uint8_t>(other);  // so the game goes on
    StartFrom(board, mover);

    // The first click picks the piece on 10, the second sends it two rows down to 24. That is a
    // jump, so 10 must end up empty.
    ClickCell(form(), 10);
    ClickCell(form(), 24);
    QCOMPARE(int(state().AnimStep), int(kAnimMovePlaced));
    // Tile numbers run against the order one might expect: 2 is a red piece at rest, 1 a blue one,
    // 0 an empty cell.
    const std::uint8_t shownPiece = mover == kRed ? 2 : 1;
    for (int frame = 0; frame < 5; ++frame) {
      Parts(form()).Turns().TimerTick();
      QCOMPARE(int(state().AnimStep), kAnimFirstFrame + frame);
      // The first tick shortens the period from the 500 ms that follow the placing of a move to
      // the 100 ms between frames.
      QCOMPARE(Parts(form()).Timer().interval(), 100);
      QVERIFY(Parts(form()).Timer().isActive());
      ExpectTiles({16, 17, 18, 23, 25, 30, 31, 32}, firstFrame + frame, "frame");
      ExpectTiles({24}, shownPiece, "mover");
      ExpectTiles({10}, 0, "source");
      for (int cell : kAround24) QCOMPARE(int(state().Board[cell]), other);  // not yet turned
    }
    // The sixth tick ends the move: only now do the board cells change sides, and the timer is
    // stopped with its period back at 500 ms, ready for the next move.
    Parts(form()).Turns().TimerTick();
    for (int cell : kAround24) QCOMPARE(int(state().Board[cell]), mover);
    ExpectTiles({16, 17, 18, 23, 24, 25, 30, 31, 32}, shownPiece, "finished");
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    QVERIFY(!Parts(form()).Timer().isActive());
    QCOMPARE(Parts(form()).Timer().interval(), 500);
    QCOMPARE(int(state().Turn), other);
    // The jump adds no piece of its own: two before the move, still two after it, and eight
    // captures make ten. The other side keeps only the piece on 6.
    const QString moverCount = "10";  // 44, 24 and the eight turned
    QCOMPARE(Score(mover == kRed ? "LRedRat" : "LBlueRat"), moverCount);
    QCOMPARE(Score(mover == kRed ? "LBlueRat" : "LRedRat"), QString("1"));
  }

  // A capturing move shown by the running timer: its first frame 500 ms after the move was put
  // down, then every 100 ms, the end at 1000 ms. A late tick says nothing of the program on a
  // loaded machine; one before its time is a timer that rounds its period.
  void ShownMoveNeverRunsAhead() {
    Trigger("M2Players");
    // Red's clone into 1 touches Blue's 2 and captures it, while 42 keeps Blue in the game, so no
    // dialog holds up the ticks.
    SetBoard({0}, {2, 42});
    QElapsedTimer clock;
    QList<qint64> ticks;
    connect(&Parts(form()).Timer(), &QTimer::timeout, this, [&] { ticks << clock.elapsed(); });
    MoveTo(form(), CellCentre(1));
    // The pointer is moved before the clock starts, and the clock starts before the click. Time
    // spent inside the click can therefore only make a tick look later, never earlier than it was.
    clock.start();
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, CellCentre(1));
    QVERIFY(Parts(form()).Timer().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Timer().isActive(), 5000);
    QCOMPARE(state().Board[2], kRed);
    // Six ticks: five frames at 500 to 900 ms and the end at 1000 ms. Only the lower bound is
    // checked for each.
    const QList<qint64> due{500, 600, 700, 800, 900, 1000};
    QCOMPARE(ticks.size(), due.size());
    for (int i = 0; i < due.size(); ++i)
      QVERIFY2(ticks[i] >= due[i],
               qPrintable(
                   QString("tick %1 at %2 ms, due at %3 ms").arg(i + 1).arg(ticks[i]).arg(due[i])));
  }

  // In the initial position no blue piece touches cell 1, so there are no frames to show and the
  // first tick goes straight to idle. Red's count is its two pieces plus the clone.
  void MoveThatCapturesNothingEndsAtTheFirstTick() {
    Trigger("M2Players");
    ClickCell(form(), 1);
    const BoardCells placed = state().Board;
    Parts(form()).Turns().TimerTick();
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    QVERIFY(!Parts(form()).Timer().isActive());
    QVERIFY(state().Board == placed);
    QCOMPARE(Score("LRedRat"), QString("3"));
    QCOMPARE(state().Turn, kBlue);
    // The pointer is evaluated again: Blue's pieces are now the ones to pick.
    MoveTo(form(), CellCentre(6));
    QVERIFY(CursorIs(form(), crPoint));
  }

  // Quick play leaves out the frames but not the tick: the click puts the piece down and leaves
  // the captures due, and one tick applies them. The setting outlasts the new game that M2Players
  // starts. Red ends with 0, 48, 1 and the captured 2 and 8, which is five; Blue keeps 6 and 42.
  void QuickPlayAppliesAtTheFirstTick() {
    Trigger("MQuickPlay");
    Trigger("M2Players");
    SetBoard({0, 48}, {2, 8, 6, 42});
    ClickCell(form(), 1);
    QCOMPARE(int(state().AnimStep), int(kAnimCapturesDue));
    Parts(form()).Turns().TimerTick();
    QCOMPARE(state().Board[2], kRed);
    QCOMPARE(state().Board[8], kRed);
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    ExpectTiles({1, 2, 8}, 2, "after the one tick");
    QCOMPARE(Score("LRedRat"), QString("5"));
    QCOMPARE(Score("LBlueRat"), QString("2"));
  }

  // The computer's answer as SearchDone hands it over, shown tick by tick.
  void ComputerMoves_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("ticksToFirstFrame");
    // A source of -1 stands for a clone. A clone takes a pause, the placing and the first frame,
    // three ticks; a jump needs one more, because the piece is shown selected before it leaves its
    // cell.
    QTest::newRow("clone into 5") << -1 << 5 << 3;
    QTest::newRow("jump 6 to 4") << 6 << 4 << 4;
  }
  void ComputerMoves() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, ticksToFirstFrame);
    SetBoard({0, 48, 11, 12}, {6, 42}, kBlue);  // Red has moved and its animation has ended
    // The outcome is handed over directly, so the move is known beforehand and no search has to
    // run. Both 5 and 4 touch Red's 11 and 12, so the two rows capture the same pieces.
    Parts(form()).Turns().SearchDone(
        {static_cast<std::int8_t>(from), static_cast<std::int8_t>(to), 0, 0, false});
    const BoardCells before = state().Board;
    QVERIFY(Parts(form()).Timer().isActive());
    // AnimStep stays idle while the computer's move waits for its first ticks, so idle alone does
    // not mean that nothing is pending; the running timer tells the difference.
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    int ticks = 0;
    auto tick = [&] {
      Parts(form()).Turns().TimerTick();
      ++ticks;
    };
    tick();  // a pause
    QVERIFY(state().Board == before);
    tick();
    if (from < 0) {
      QCOMPARE(state().Board[to], kBlue);
      QCOMPARE(int(state().AnimStep), int(kAnimMovePlaced));
      ExpectTiles({to}, 3, "clone shown");
    } else {
      QCOMPARE(state().Board[to], kEmpty);
      ExpectTiles({from}, 3, "jumping piece selected");
      tick();
      QCOMPARE(state().Board[from], kEmpty);
      QCOMPARE(state().Board[to], kBlue);
      ExpectTiles({from}, 0, "source emptied");
      ExpectTiles({to}, 3, "jumped");
    }
    ExpectTiles({11, 12}, 2, "before the first frame");
    tick();
    QCOMPARE(ticks, ticksToFirstFrame);
    ExpectTiles({11, 12}, 10, "first frame");
    ExpectTiles({to}, 3, "during the frames");
    // The first frame, tile 10, is already on view; four more ticks lead to tile 14, and the one
    // after them turns the pieces.
    for (int i = 0; i < 4; ++i) Parts(form()).Turns().TimerTick();
    ExpectTiles({11, 12}, 14, "last frame");
    Parts(form()).Turns().TimerTick();
    QCOMPARE(state().Board[11], kBlue);
    QCOMPARE(state().Board[12], kBlue);
    QCOMPARE(state().Turn, kRed);
    QCOMPARE(int(state().Selected), -1);
    // The moved piece was drawn with tile 3 until now; at the end it gets the plain blue tile 1,
    // like the pieces it captured.
    ExpectTiles({to, 11, 12}, 1, "finished");
    QVERIFY(!Parts(form()).Timer().isActive());
    MoveTo(form(), CellCentre(0));
    QVERIFY(CursorIs(form(), crPoint));  // Red's turn again
  }

  void QuickPlayComputerMovesAtOnce_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("clone into 12") << -1 << 12;
    QTest::newRow("jump 6 to 4") << 6 << 4;
  }
  void QuickPlayComputerMovesAtOnce() {
    QFETCH(int, from);
    QFETCH(int, to);
    Trigger("MQuickPlay");
    SetBoard({0, 48, 11}, {6, 42}, kBlue);
    // In quick play SearchDone puts the piece down itself, without the pause or the selection
    // step, and leaves only the captures to the tick. Both 12 and 4 touch Red's 11.
    Parts(form()).Turns().SearchDone(
        {static_cast<std::int8_t>(from), static_cast<std::int8_t>(to), 0, 0, false});
    QCOMPARE(int(state().AnimStep), int(kAnimCapturesDue));
    QCOMPARE(state().Board[to], kBlue);
    if (from >= 0) QCOMPARE(state().Board[from], kEmpty);
    QCOMPARE(int(state().FromCell), from);
    ExpectTiles({to}, 3, "put down");
    QCOMPARE(state().Board[11], kRed);  // captured only at the tick
    Parts(form()).Turns().TimerTick();
    QCOMPARE(state().Board[11], kBlue);
    QCOMPARE(state().Turn, kRed);
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
  }

  void TwoPlayerGameOverAndNewGame() {
    Trigger("M2Players");
    // Blue's only piece at 0 is hemmed in: Red's clone into 14 leaves Blue nothing within reach.
    BoardCells board = MakeBoard({}, {0, 1}, kRed);
    board[14] = board[30] = kEmpty;
    StartFrom(board);
    bool boardKeptBehindTheMessage = false;
    // Runs while the message is up, when the final position must still be there: 49 cells less two
    // blue and two empty give Red 45, and the clone into 14 makes 46.
    prompter_->onMessage = [&] {
      boardKeptBehindTheMessage =
          state().Board[14] == kRed && Score("LBlueRat") == "2" && Score("LRedRat") == "46";
    };
    ClickCell(form(), 14);
    while (state().AnimStep != kAnimIdle) Parts(form()).Turns().TimerTick();
    // An empty table would take any result against the computer; two players never enter it.
    QCOMPARE(prompter_->events, QStringList{"message Game over!"});
    QCOMPARE(Parts(form()).Store().DataSize("Data"), -1);
    QVERIFY(boardKeptBehindTheMessage);
    // Once the message is closed the initial position stands: two red pieces, with 0 back in Red's
    // hands, and the two-player mode kept.
    QCOMPARE(Score("LRedRat"), QString("2"));
    QCOMPARE(state().Turn, kRed);
    QCOMPARE(state().Board[0], kRed);
    QVERIFY(form().findChild<QAction*>("M2Players")->isChecked());
  }

  void StuckSideEndsTheGameEvenWithEmptyCellsLeft() {
    Trigger("M2Players");
    // Red fills 14 and turns Blue's 7; Blue has no piece left. 30 and 40 stay empty.
    BoardCells board = MakeBoard({}, {7}, kRed);
    board[14] = board[30] = board[40] = kEmpty;
    StartFrom(board);
    ClickCell(form(), 14);
    while (state().AnimStep != kAnimIdle) Parts(form()).Turns().TimerTick();
    QCOMPARE(prompter_->events, QStringList{"message Game over!"});
  }

  // Blue has no piece left after Red's move: the result is ranked at once, with the final position
  // on view and Turn still Blue, and no search starts.
  void ComputerStuckAfterRedsMoveEndsWithoutASearch_data() {
    QTest::addColumn<bool>("fullTable");
    QTest::addColumn<QString>("event");
    QTest::newRow("empty table: name entry") << false << "exec TRecordBox";
    QTest::newRow("full table of better results") << true << "message Game over!";
  }
  void ComputerStuckAfterRedsMoveEndsWithoutASearch() {
    QFETCH(bool, fullTable);
    QFETCH(QString, event);
    if (fullTable) {
      // Ten better results leave Red's 48 no place in the table, so the game ends with a plain
      // message instead of the name entry.
      std::vector<ChampionRecord> ten;
      for (int i = 0; i < 10; ++i) ten.push_back(Rec("Ace", 49, 0, 7));
      QVERIFY(StoreRecords(Parts(form()).Store(), ten));
    }
    BoardCells board = MakeBoard({}, {7}, kRed);
    board[14] = board[30] = kEmpty;
    StartFrom(board);
    bool finalPositionShown = false;
    // Used for both ways the game can end, since the data row decides whether a message or a
    // dialog appears. Red's 48 are the 46 it starts with, the clone on 14 and the captured 7; only
    // 30 stays empty.
    auto atTheEnd = [&] {
      finalPositionShown = state().Turn == kBlue && state().Board[14] == kRed &&
                           state().Board[7] == kRed && ShowsTile(form(), 7, 2) &&
                           ShowsTile(form(), 14, 2) && Score("LRedRat") == "48" &&
                           Score("LBlueRat") == "0" && !Parts(form()).Searching();
    };
    prompter_->onMessage = atTheEnd;
    prompter_->answers.push_back([&](QDialog& box) {
      atTheEnd();
      Press(box, "CanselBtn");
    });
    ClickCell(form(), 14);
    while (state().AnimStep != kAnimIdle) Parts(form()).Turns().TimerTick();
    QCOMPARE(prompter_->events, QStringList{event});
    QVERIFY(finalPositionShown);
    QCOMPARE(int(state().ComputerDue), 0);
    QVERIFY(!Parts(form()).Searching());
    QVERIFY(!Parts(form()).Timer().isActive());
    // Blue was to move when the game ended, and 7 was Red's; Red to move and an empty 7 show that
    // the new game has replaced that position.
    QCOMPARE(state().Turn, kRed);  // the new game
    QCOMPARE(state().Board[7], kEmpty);
  }

  // What the sequence tells of a game against the computer, each step once: Red's clone, the
  // computer's answer, and a last move of Red's that leaves Blue stuck.
  void EachStepIsToldOnce() {
    TurnSequence& turns = Parts(form()).Turns();
    // The spies are attached before the first position is set up, so their counts also show that
    // StartFrom itself reports neither a switched turn nor a new game.
    QSignalSpy placed(&turns, &TurnSequence::MovePlaced);
    QSignalSpy switched(&turns, &TurnSequence::TurnSwitched);
    QSignalSpy shown(&turns, &TurnSequence::MoveShown);
    QSignalSpy selected(&turns, &TurnSequence::SelectionChanged);
    QSignalSpy over(&turns, &TurnSequence::GameEnded);
    QSignalSpy fresh(&turns, &TurnSequence::NewGameSetUp);
    const auto firsts = [](const QSignalSpy& spy) {
      QList<QVariant> values;
      for (const QList<QVariant>& call : spy) values << call.first();
      return values;
    };
    StartFrom(MakeBoard({0, 48}, {6, 42}));
    ClickCell(form(), 1);
    QCOMPARE(placed.size(), 1);
    // The turn passes to Blue as soon as the piece is put down, before the move has been shown to
    // its end.
    QCOMPARE(firsts(switched), QList<QVariant>{int(kBlue)});
    TickToTheEnd();
    QCOMPARE(firsts(shown), QList<QVariant>{true});
    // Here the real search runs, so the event loop has to turn until its answer starts the timer.
    // The checks that follow hold for whatever move it picks.
    QTRY_VERIFY_WITH_TIMEOUT(Parts(form()).Timer().isActive(), 5000);  // the computer's answer
    TickToTheEnd();
    QCOMPARE(firsts(switched), QList<QVariant>({int(kBlue), int(kRed)}));
    // The argument is true for Red's move and false for the computer's. MovePlaced stays at one,
    // as the computer's answer does not raise it.
    QCOMPARE(firsts(shown), QList<QVariant>({true, false}));
    QCOMPARE(placed.size(), 1);
    // The computer's piece while it moves, then none; no change is told twice.
    const QList<QVariant> selections = firsts(selected);
    QVERIFY(selections.size() >= 2);
    QCOMPARE(selections.last().toInt(), int(kNoCell));
    for (int i = 1; i < selections.size(); ++i) QVERIFY(selections[i] != selections[i - 1]);
    QVERIFY(over.isEmpty());

    // The answer must be queued before the ticks, because the last of them opens the name entry
    // dialog.
    prompter_->answers.push_back([](QDialog& box) { Press(box, "CanselBtn"); });
    StartFrom(MakeBoard({0}, {8}));
    ClickCell(form(), 1);  // turns Blue's last piece
    TickToTheEnd();
    QCOMPARE(over.size(), 1);
    // By now the window already holds the new game, so the final position can only be read from
    // what the signal carried.
    const auto ended = over.first().first().value<FinishedGame>();  // the final position
    QVERIFY(ended.board == MakeBoard({0, 1, 8}, {}));
    QCOMPARE(ended.level, 0);
    QVERIFY(ended.mode == PlayMode::AgainstComputer);
    QCOMPARE(fresh.size(), 1);
    QCOMPARE(placed.size(), 2);
    QCOMPARE(firsts(shown), QList<QVariant>({true, false, true}));
    QCOMPARE(prompter_->events, QStringList{"exec TRecordBox"});
  }

  void NewGameDuringAnAnimationStopsIt_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "MNew";
    QTest::newRow("two players") << "M2Players";
    QTest::newRow("level 4") << "MLevel4";
  }
  void NewGameDuringAnAnimationStopsIt() {
    QFETCH(QString, command);
    SetBoard({0, 48}, {2, 6, 42});
    ClickCell(form(), 1);
    // Stops in the middle of the captures, with the period at 100 ms and the piece on 2 half
    // turned, so the command has a timer, a step and a drawn frame to clear away.
    Parts(form()).Turns().TimerTick();  // first frame over 2
    QCOMPARE(int(state().AnimStep), int(kAnimFirstFrame));
    Trigger(qPrintable(command));
    QVERIFY(!Parts(form()).Timer().isActive());
    QCOMPARE(Parts(form()).Timer().interval(), 500);
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    QCOMPARE(int(state().ComputerDue), 0);
    QCOMPARE(state().Turn, kRed);
    // Checks all the cells, so a leftover frame on 2 or the clone on 1 would show. The initial
    // position has red on 0 and 48 and blue on 6 and 42.
    for (int cell = 0; cell < kCells; ++cell) {
      const int tile = (cell == 0 || cell == 48) ? 2 : (cell == 6 || cell == 42) ? 1 : 0;
      ExpectTiles({cell}, tile, "new game");
    }
    QCOMPARE(Score("LRedRat"), QString("2"));
    QCOMPARE(Score("LBlueRat"), QString("2"));
    MoveTo(form(), CellCentre(1));
    QVERIFY(CursorIs(form(), crPlus));  // Red can play at once
  }
};

// The class is declared in a source file, so the moc output has to be included here, after it, for
// its signals and slots to be built.
QTEST_MAIN(TurnsTest)
#include "turns_test.moc"
