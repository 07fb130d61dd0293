// The pointer across the end of a move, a new game and a dialog: a release completes only a press
// of the same live turn; after a move or a dialog the cursor shows what a click does, after a new
// game a click waits for the pointer to move, and the cursor stays as it was until then.
#include <QTest>

#include "board_keys.h"
#include "ui/animation.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

class TurnBoundariesTest : public QObject, WindowFixture {
  Q_OBJECT

  void Press(int cell) {
    QTest::mousePress(Parts(form()).ClientArea(), Qt::LeftButton, {}, CellCentre(cell));
  }
  void Release(int cell) {
    QTest::mouseRelease(Parts(form()).ClientArea(), Qt::LeftButton, {}, CellCentre(cell));
  }
  // A click without a pointer move between does what the cursor offers.
  void ExpectClickClonesInto(int cell) {
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, CellCentre(cell));
    QCOMPARE(state().Board[cell], kRed);
    QCOMPARE(state().Turn, kBlue);
  }
  // Red to move in the initial position with the pointer still over the clone cell `cell`: the
  // cursor is still `cursor`, the one it showed before the new game, a click there does nothing,
  // and once the pointer has moved within the cell the clone is offered and a click places it.
  void ExpectNewGameWaitsForThePointer(int cell, int cursor) {
    QCOMPARE(state().Turn, kRed);
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    QCOMPARE(int(state().HoverAction), int(haNone));
    QVERIFY2(CursorIs(form(), cursor), qPrintable(QString("cursor over cell %1").arg(cell)));
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, CellCentre(cell));
    QCOMPARE(state().Board[cell], kEmpty);
    QCOMPARE(state().Turn, kRed);
    QVERIFY(!Parts(form()).Timer().isActive());
    QTest::mouseMove(Parts(form()).ClientArea(), CellCentre(cell) + QPoint(3, 3));
    QCOMPARE(int(state().HoverAction), int(haClone));
    QVERIFY(CursorIs(form(), crPlus));
    ExpectClickClonesInto(cell);
  }

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  // The computer jumps 6 -> 4; Red, whose piece on 13 makes 6 a clone cell once it is empty,
  // presses on 6 while the move is shown and lets go after it ended.
  void ReleaseAloneAfterTheComputersJumpPlacesNothing() {
    StartFrom(MakeBoard({0, 13, 48}, {6, 42}), kBlue);
    MoveTo(form(), CellCentre(6));
    SearchOutcome jump;
    jump.FromCell = 6;
    jump.ToCell = 4;
    Parts(form()).Turns().SearchDone(jump);
    Press(6);  // ignored: the computer's move is on
    TickToTheEnd();
    QCOMPARE(state().Turn, kRed);
    QCOMPARE(state().Board[6], kEmpty);
    QCOMPARE(int(state().HoverAction), int(haClone));  // the cursor offers a clone there
    const BoardCells after = state().Board;
    Release(6);
    QVERIFY(state().Board == after);
    QCOMPARE(state().Turn, kRed);
    QVERIFY(!Parts(form()).Timer().isActive());
    // A click of Red's own places the clone.
    ExpectClickClonesInto(6);
  }

  // A press of the old game, its release in the new one, the pointer having moved between.
  void PressBeforeANewGameReleaseAfterIt_data() {
    QTest::addColumn<int>("cell");
    QTest::newRow("clone cell") << 1;
    QTest::newRow("own piece") << 0;
  }
  void PressBeforeANewGameReleaseAfterIt() {
    QFETCH(int, cell);
    MoveTo(form(), CellCentre(cell));
    QVERIFY(state().HoverAction != haNone);
    Press(cell);
    Trigger("MNew");
    QTest::mouseMove(Parts(form()).ClientArea(), CellCentre(cell) + QPoint(3, 3));
    Release(cell);
    BoardCells initial{};
    initial[0] = initial[48] = kRed;
    initial[6] = initial[42] = kBlue;
    QVERIFY(state().Board == initial);
    QCOMPARE(int(state().Selected), -1);
    QCOMPARE(state().Turn, kRed);
    QVERIFY(!Parts(form()).Timer().isActive());
  }

  // A press held while Space places Red's move: once that move has been shown its release is no
  // click of Blue's, though the cell under it now offers Blue a clone.
  void PressHeldWhileSpacePlacesAMove() {
    Trigger("M2Players");
    MoveTo(form(), CellCentre(5));  // next to Blue's 6: nothing for Red
    Press(5);
    KeyClick(form(), 1);
    QCOMPARE(state().Board[1], kRed);
    TickToTheEnd();
    QCOMPARE(state().Turn, kBlue);
    QCOMPARE(int(state().HoverAction), int(haClone));
    Release(5);
    QCOMPARE(state().Board[5], kEmpty);
    QCOMPARE(state().Turn, kBlue);
    QVERIFY(!Parts(form()).Timer().isActive());
  }

  // Red's clone into 1 is being shown; a new game comes from the menu or the level items.
  void NewGameDuringRedsMoveWaitsForThePointer_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "MNew";
    QTest::newRow("level") << "MLevel2";
    QTest::newRow("two players") << "M2Players";
  }
  void NewGameDuringRedsMoveWaitsForThePointer() {
    QFETCH(QString, command);
    ClickCell(form(), 1);
    QVERIFY(CursorIs(form(), crHourGlass));
    QVERIFY(Parts(form()).Timer().isActive());
    Trigger(qPrintable(command));
    ExpectNewGameWaitsForThePointer(1, crHourGlass);
  }

  // Against the computer Red's clone into 1 takes Blue's last piece; with two players it leaves
  // Blue on 42 without a move. The player closes the dialogs; the pointer stays on cell 1, where
  // the cursor was last set: the hourglass of Red's move against the computer, and with two
  // players what cell 1, now Red's, offered Blue.
  void AfterTheGameOverDialogsTheNewGameWaitsForThePointer_data() {
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("cursor");
    QTest::newRow("against the computer") << false << "exec TRecordBox" << crHourGlass;
    QTest::newRow("two players") << true << "message Game over!" << crStop;
  }
  void AfterTheGameOverDialogsTheNewGameWaitsForThePointer() {
    QFETCH(bool, twoPlayers);
    QFETCH(QString, asked);
    QFETCH(int, cursor);
    if (twoPlayers) Trigger("M2Players");
    BoardCells board = twoPlayers ? MakeBoard({}, {42}, kRed) : MakeBoard({0}, {8});
    if (twoPlayers) board[1] = board[2] = kEmpty;
    StartFrom(board);
    ClickCell(form(), 1);
    QVERIFY(CursorIs(form(), crHourGlass));
    TickToTheEnd();
    QCOMPARE(prompter_->events, QStringList{asked});
    ExpectNewGameWaitsForThePointer(1, cursor);
  }

  // The new game comes once the aborted search has unwound; until then the old position is on
  // the board and nothing is offered, also when two players may both use the mouse.
  void NewGameDuringASearchWaitsForThePointerOnceItStands_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "MNew";
    QTest::newRow("two players") << "M2Players";
  }
  void NewGameDuringASearchWaitsForThePointerOnceItStands() {
    QFETCH(QString, command);
    Trigger("MLevel7");
    // A middle game, and Red's clone into 1: the pointer stays on a clone cell of the new game.
    StartFrom(
        MakeBoard({0, 8, 9, 16, 22, 24, 30, 38, 40, 48}, {6, 12, 13, 18, 26, 28, 34, 36, 42, 44}));
    ClickCell(form(), 1);
    TickToTheEnd();
    // No event is handled from here to the command, so SearchDone, a queued call, waits.
    QVERIFY(Parts(form()).Searching());
    Trigger(qPrintable(command));
    QVERIFY(Parts(form()).Searching());
    QVERIFY(CursorIs(form(), crHourGlass));
    QCOMPARE(int(state().HoverAction), int(haNone));
    // Blue's piece on 6 could clone into 5 on the old board: the new mode is not the old game's.
    QCOMPARE(int(Parts(form()).Turns().ClickActionAt(5)), int(haNone));
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 5000);
    ExpectNewGameWaitsForThePointer(1, crHourGlass);
  }

  // While the About box was open the pointer went from cell 1 to cell 0.
  void AfterADialogTheCursorFitsTheCellUnderThePointer() {
    MoveTo(form(), CellCentre(1));
    QVERIFY(CursorIs(form(), crPlus));
    prompter_->answers.push_back([this](QDialog&) {
      QCursor::setPos(Parts(form()).ClientArea()->mapToGlobal(CellCentre(0)));
    });
    Trigger("MAbout");
    QCOMPARE(prompter_->events, QStringList{"exec AboutBox"});
    QCOMPARE(int(state().HoverAction), int(haSelect));
    QVERIFY(CursorIs(form(), crPoint));
  }
};

QTEST_MAIN(TurnBoundariesTest)
#include "turn_boundaries_test.moc"
