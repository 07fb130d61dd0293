// Real mouse events on the window: what the cursor offers and what a click does.
#include <QTest>

#include "ui/animation.h"
#include "ui/board_geometry.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

// Sends mouse moves, presses, releases and double clicks to the window's client area and checks
// what the game makes of them. A pointer move works out a pending action for the cell under it,
// kept in HoverAction and shown by the cursor; a left click then carries that action out. The
// tests follow this path from the mapping of pixels to cells, through cursor and selection, to
// placed moves, and then the times when input must be ignored. Board places are cell numbers
// counted row by row from 0 to 48, seven to a row, and -1 stands for no cell or no selection.
class PointerInputTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  // These tests open no dialog, so they go without a prompter.
  void init() {
    OpenStore();
    OpenWindow();
  }
  void cleanup() { CloseAll(); }

  // The rows sit on both sides of each edge. The board covers x 120 to 399 and y 1 to 280, in
  // cells 40 pixels wide and high. For (160, 41) the column is (160 - 120) / 40 = 1 and the row
  // (41 - 1) / 40 = 1, so the cell is 1 * 7 + 1 = 8.
  void CellAtEdges_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cell");
    QTest::newRow("x 119") << QPoint(119, 20) << -1;
    QTest::newRow("x 120") << QPoint(120, 20) << 0;
    QTest::newRow("x 399") << QPoint(399, 20) << 6;
    QTest::newRow("x 400") << QPoint(400, 20) << -1;
    QTest::newRow("x 401") << QPoint(401, 20) << -1;
    QTest::newRow("y 0") << QPoint(130, 0) << -1;
    QTest::newRow("y 1") << QPoint(130, 1) << 0;
    // The last row of pixels: (280 - 1) / 40 = 6 and (130 - 120) / 40 = 0, so the cell is 6 * 7 +
    // 0 = 42.
    QTest::newRow("y 280") << QPoint(130, 280) << 42;
    QTest::newRow("y 281") << QPoint(130, 281) << -1;
    QTest::newRow("x 159 y 40") << QPoint(159, 40) << 0;
    QTest::newRow("x 160 y 41") << QPoint(160, 41) << 8;
    QTest::newRow("panel") << QPoint(50, 50) << -1;
  }
  void CellAtEdges() {
    QFETCH(QPoint, at);
    QFETCH(int, cell);
    QCOMPARE(morvane::CellAt(at.x(), at.y()), cell);
  }

  // In the initial position, Red to move: 0 and 48 Red, 6 and 42 Blue.
  void CursorOverEachKindOfCell_data() {
    // Cell to select before the pointer moves, or -1 to leave nothing selected.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("action");
    const int none = -1;
    QTest::newRow("x 119 outside") << none << QPoint(119, 20) << crArrow << int(haNone);
    QTest::newRow("x 120 own piece") << none << QPoint(120, 20) << crPoint << int(haSelect);
    QTest::newRow("x 399 blue piece") << none << QPoint(399, 20) << crStop << int(haNone);
    QTest::newRow("x 400 outside") << none << QPoint(400, 20) << crArrow << int(haNone);
    QTest::newRow("y 0 outside") << none << QPoint(130, 0) << crArrow << int(haNone);
    QTest::newRow("y 1 own piece") << none << QPoint(130, 1) << crPoint << int(haSelect);
    QTest::newRow("y 280 blue piece") << none << QPoint(130, 280) << crStop << int(haNone);
    QTest::newRow("y 281 outside") << none << QPoint(130, 281) << crArrow << int(haNone);
    // With nothing selected, an empty cell touching one of Red's pieces offers a clone: 1 lies
    // beside 0, and 47 beside 48.
    QTest::newRow("1 clone") << none << test::CellCentre(1) << crPlus << int(haClone);
    QTest::newRow("47 clone") << none << test::CellCentre(47) << crPlus << int(haClone);
    // Two cells from piece 0: only a jump reaches it, and a jump needs a selected piece.
    QTest::newRow("2 out of clone reach") << none << test::CellCentre(2) << crStop << int(haNone);
    QTest::newRow("24 far away") << none << test::CellCentre(24) << crStop << int(haNone);
    QTest::newRow("sel 0: 2 jump") << 0 << test::CellCentre(2) << crJump << int(haJump);
    // Cell 16 is row 2, column 2, so a jump may go two cells diagonally as well as straight, as to
    // 2 or 14.
    QTest::newRow("sel 0: 16 jump") << 0 << test::CellCentre(16) << crJump << int(haJump);
    QTest::newRow("sel 0: 14 jump") << 0 << test::CellCentre(14) << crJump << int(haJump);
    // A selected piece only jumps: the neighbouring cell that was a clone target without a
    // selection is refused now.
    QTest::newRow("sel 0: 1 no clone") << 0 << test::CellCentre(1) << crStop << int(haNone);
    // Cell 40 touches Red's piece on 48, but with 0 selected that neither allows a clone nor
    // brings the cell within a jump.
    QTest::newRow("sel 0: 40 by 48") << 0 << test::CellCentre(40) << crStop << int(haNone);
    QTest::newRow("sel 0: 24 too far") << 0 << test::CellCentre(24) << crStop << int(haNone);
    QTest::newRow("sel 0: 48 own") << 0 << test::CellCentre(48) << crPoint << int(haSelect);
    QTest::newRow("sel 0: 0 itself") << 0 << test::CellCentre(0) << crPoint << int(haSelect);
    QTest::newRow("sel 0: 6 blue") << 0 << test::CellCentre(6) << crStop << int(haNone);
  }
  void CursorOverEachKindOfCell() {
    QFETCH(int, selected);
    QFETCH(QPoint, at);
    QFETCH(int, cursor);
    QFETCH(int, action);
    // The selection comes first because the action found for a cell depends on it; the pointer
    // move after it is what sets HoverAction.
    if (selected >= 0) ClickCell(form(), selected);
    QCOMPARE(int(state().Selected), selected);
    MoveTo(form(), at);
    QCOMPARE(int(state().HoverAction), action);
    QVERIFY(CursorIs(form(), cursor));
  }

  void BoardCursorsHaveTheirHotSpots() {
    const struct {
      int index;
      QPoint hot;
    } cursors[] = {{crPoint, {5, 3}}, {crPlus, {5, 3}}, {crStop, {5, 3}}, {crJump, {5, 4}}};
    for (const auto& c : cursors) {
      const QCursor cursor = CursorAt(c.index);
      QCOMPARE(cursor.shape(), Qt::BitmapCursor);
      QCOMPARE(cursor.hotSpot(), c.hot);
      // The size is taken without the device pixel ratio, so it is 32 by 32 on a scaled screen
      // too.
      QCOMPARE(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }
  }

  void ClickingAnotherPieceMovesTheSelection() {
    ClickCell(form(), 0);
    QCOMPARE(int(state().Selected), 0);
    // Tile 4 is a selected Red piece and tile 2 an unselected one.
    QVERIFY(ShowsTile(form(), 0, 4));
    MoveTo(form(), test::CellCentre(48));
    // Press and release are sent apart so that the state between them can be checked: the picture
    // changes on the press, Selected only on the release.
    QTest::mousePress(Parts(form()).ClientArea(), Qt::LeftButton, {}, test::CellCentre(48));
    // The press shows the coming selection before the release makes it.
    QCOMPARE(int(state().Selected), 0);
    QVERIFY(ShowsTile(form(), 48, 4));
    QVERIFY(ShowsTile(form(), 0, 2));
    QTest::mouseRelease(Parts(form()).ClientArea(), Qt::LeftButton, {}, test::CellCentre(48));
    QCOMPARE(int(state().Selected), 48);
  }

  // A click counts only if press and release fall on the same cell. Otherwise the pressed piece
  // gets its plain tile back, nothing is selected, and the action is worked out afresh for the
  // cell under the pointer, here a clone beside piece 0.
  void ReleaseOnAnotherCellTakesThePressBack() {
    MoveTo(form(), test::CellCentre(0));
    QTest::mousePress(Parts(form()).ClientArea(), Qt::LeftButton, {}, test::CellCentre(0));
    QVERIFY(ShowsTile(form(), 0, 4));
    // A move with the button down sends no pointer position of its own.
    QCursor::setPos(Parts(form()).ClientArea()->mapToGlobal(test::CellCentre(1)));
    QTest::mouseMove(Parts(form()).ClientArea(), test::CellCentre(1));
    QTest::mouseRelease(Parts(form()).ClientArea(), Qt::LeftButton, {}, test::CellCentre(1));
    QCOMPARE(int(state().Selected), -1);
    QVERIFY(ShowsTile(form(), 0, 2));
    QCOMPARE(int(state().HoverAction), int(haClone));
    QVERIFY(CursorIs(form(), crPlus));
  }

  void Deselecting_data() {
    QTest::addColumn<int>("clickCell");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("click the selected piece") << 0 << int(Qt::LeftButton) << -1;
    // Cell 24 is empty and out of reach, so a right click need not hit the selected piece to clear
    // the selection.
    QTest::newRow("right click on the board") << 24 << int(Qt::RightButton) << -1;
    QTest::newRow("middle button does nothing") << 0 << int(Qt::MiddleButton) << 0;
  }
  void Deselecting() {
    QFETCH(int, clickCell);
    QFETCH(int, button);
    QFETCH(int, selectedAfter);
    ClickCell(form(), 0);
    ClickCell(form(), clickCell, Qt::MouseButton(button));
    QCOMPARE(int(state().Selected), selectedAfter);
    QVERIFY(ShowsTile(form(), 0, selectedAfter == 0 ? 4 : 2));
    // The timer runs for moves; a changed selection must not start it.
    QVERIFY(!Parts(form()).Timer().isActive());
  }

  void RightClickWithoutSelectionDoesNothing() {
    const BoardCells before = state().Board;
    // Cell 1 is a clone target, so a left click here would have placed a piece.
    ClickCell(form(), 1, Qt::RightButton);
    QCOMPARE(int(state().Selected), -1);
    QVERIFY(state().Board == before);
    QCOMPARE(state().Turn, kRed);
  }

  void PlacingAClone_data() {
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("animStep");
    // With animation the click stops at the placed piece and the frames follow; quick play goes
    // straight to the step where the captures are due.
    QTest::newRow("animated") << false << int(kAnimMovePlaced);
    QTest::newRow("quick play") << true << int(kAnimCapturesDue);
  }
  void PlacingAClone() {
    QFETCH(bool, quick);
    QFETCH(int, animStep);
    if (quick) Trigger("MQuickPlay");
    StartFrom(MakeBoard({0, 48}, {2, 6, 42}));  // 2 next to the clone: turns only at the end
    ClickCell(form(), 1);
    QCOMPARE(state().Board[1], kRed);
    QCOMPARE(state().Board[2], kBlue);
    // The turn passes as soon as the piece is placed, while the captured piece on cell 2 is still
    // Blue's.
    QCOMPARE(state().Turn, kBlue);
    QCOMPARE(int(state().ToCell), 1);
    QCOMPARE(int(state().AnimStep), animStep);
    // One player against the computer is the mode at the start, so Blue's answer is already noted
    // as due.
    QCOMPARE(int(state().ComputerDue), 1);
    // The pointer still rests on cell 1, so the pending action has to be cleared or a further
    // click could act on it.
    QCOMPARE(int(state().HoverAction), int(haNone));
    QVERIFY(Parts(form()).Timer().isActive());
    QCOMPARE(Parts(form()).Timer().interval(), 500);
    QVERIFY(CursorIs(form(), crHourGlass));
    QVERIFY(ShowsTile(form(), 1, 2));
    QVERIFY(ShowsTile(form(), 2, 1));
  }

  // Unlike a clone, a jump empties the cell it starts from. Cell 16 is two rows and two columns
  // from 0, and the move also ends the selection.
  void PlacingAJump() {
    ClickCell(form(), 0);
    ClickCell(form(), 16);
    QCOMPARE(state().Board[0], kEmpty);
    QCOMPARE(state().Board[16], kRed);
    QCOMPARE(int(state().Selected), -1);
    QCOMPARE(int(state().ToCell), 16);
    QVERIFY(ShowsTile(form(), 0, 0));
    QVERIFY(ShowsTile(form(), 16, 2));
  }

  void SecondClickOfADoubleClickDoesNothing() {
    StartFrom(MakeBoard({0, 48}, {2, 6, 42}));
    DoubleClickCell(form(), 1);
    QCOMPARE(state().Board[1], kRed);
    QCOMPARE(state().Board[2], kBlue);
    QCOMPARE(state().Turn, kBlue);
    const BoardCells placed = state().Board;
    // Cell 2 is Blue's piece and Blue is to move, yet these clicks must neither select it nor push
    // the animation on.
    DoubleClickCell(form(), 2);
    QVERIFY(state().Board == placed);
    QCOMPARE(state().Turn, kBlue);
    QCOMPARE(int(state().AnimStep), int(kAnimMovePlaced));
  }

  void DoubleClickOnAPieceSelectsAndDeselects() {
    // The second click counts as a click of its own: it takes the selection back.
    DoubleClickCell(form(), 0);
    QCOMPARE(int(state().Selected), -1);
    QVERIFY(ShowsTile(form(), 0, 2));
  }

  // The pointer was last seen over one cell; a click lands on another with no move between, as
  // after a menu closed over the board. The action found for the first cell must not act there.
  void ClickWithoutAMoveActsOnlyWhereThePointerWasSeen_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("seenOver");
    QTest::addColumn<int>("clicked");
    // Cell 16 is two away from piece 0, but nothing is selected, so it offers no action of its
    // own.
    QTest::newRow("select seen, empty cell clicked") << -1 << 0 << 16;
    QTest::newRow("select seen, Blue piece clicked") << -1 << 0 << 6;
    QTest::newRow("clone seen, cell out of reach clicked") << -1 << 1 << 3;
    // With 0 selected, cell 2 is a jump and cell 3 is one cell too far.
    QTest::newRow("jump seen, cell three away clicked") << 0 << 2 << 3;
    QTest::newRow("select seen, off the board clicked") << -1 << 48 << -1;
  }
  void ClickWithoutAMoveActsOnlyWhereThePointerWasSeen() {
    QFETCH(int, selected);
    QFETCH(int, seenOver);
    QFETCH(int, clicked);
    if (selected >= 0) ClickCell(form(), selected);
    QCOMPARE(int(state().Selected), selected);
    MoveTo(form(), test::CellCentre(seenOver));
    // Guards the test itself: without a pending action the click would do nothing anyway and prove
    // nothing.
    QVERIFY(state().HoverAction != haNone);
    const BoardCells before = state().Board;
    // x 401 is past the board's last pixel column, 399.
    const QPoint at = clicked >= 0 ? test::CellCentre(clicked) : QPoint(401, 100);
    // Sent straight to the client area with no MoveTo before it, so the game still holds the
    // action found for the earlier cell.
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, at);
    QVERIFY(state().Board == before);
    QCOMPARE(int(state().Selected), selected);
    QCOMPARE(int(state().Turn), int(kRed));
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    QVERIFY(!Parts(form()).Timer().isActive());
  }

  void WhileTheComputerIsToMoveInputIsDead() {
    ClickCell(form(), 1);  // Red's clone; Blue is to move from here on
    const BoardCells placed = state().Board;
    // Blue's piece, a clone target beside it, and both of Red's first pieces: neither side's cells
    // may react.
    for (int cell : {6, 5, 0, 48}) {
      ClickCell(form(), cell);
      QVERIFY(CursorIs(form(), crHourGlass));
    }
    ClickCell(form(), 0, Qt::RightButton);
    QVERIFY(state().Board == placed);
    QCOMPARE(int(state().Selected), -1);
    QCOMPARE(int(state().HoverAction), int(haNone));
    // Still dead after the animation, while the computer searches or its move is shown.
    TickToTheEnd();
    QCOMPARE(state().Turn, kBlue);
    ClickCell(form(), 6);
    ClickCell(form(), 5);
    // The board can be compared whole even after the ticks, because Red's clone on 1 touches no
    // Blue piece and so captured nothing.
    QVERIFY(state().Board == placed);
    QCOMPARE(int(state().Selected), -1);
    QVERIFY(CursorIs(form(), crHourGlass));
  }

  void TwoPlayersTakeTurnsWithTheMouse() {
    Trigger("M2Players");
    ClickCell(form(), 1);
    QCOMPARE(state().Turn, kBlue);
    // The same click is repeated below once the animation is over, and is a legal clone beside
    // Blue's piece on 6 then.
    ClickCell(form(), 5);  // during the animation: nothing
    QCOMPARE(state().Board[5], kEmpty);
    QVERIFY(CursorIs(form(), crHourGlass));
    while (state().AnimStep != kAnimIdle) Parts(form()).Turns().TimerTick();
    // The cursor for an own piece over cell 6 shows that Blue's pieces now count as the mover's.
    MoveTo(form(), test::CellCentre(6));
    QVERIFY(CursorIs(form(), crPoint));
    ClickCell(form(), 5);
    QCOMPARE(state().Board[5], kBlue);
    QCOMPARE(state().Turn, kRed);
  }

  // Until the pointer moves after a new game nothing is pending, and the cursor stays as it was:
  // what the cell offered in the old game, or the hourglass of a move thrown away.
  void AfterANewGameAClickWithoutAMoveDoesNothing_data() {
    QTest::addColumn<bool>("duringAMove");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cursor");
    QTest::newRow("clone cell") << false << test::CellCentre(1) << crPlus;
    QTest::newRow("own piece") << false << test::CellCentre(0) << crPoint;
    QTest::newRow("panel") << false << QPoint(60, 200) << crArrow;
    QTest::newRow("clone cell, move shown") << true << test::CellCentre(1) << crHourGlass;
    QTest::newRow("panel, move shown") << true << QPoint(60, 200) << crHourGlass;
  }
  void AfterANewGameAClickWithoutAMoveDoesNothing() {
    QFETCH(bool, duringAMove);
    QFETCH(QPoint, at);
    QFETCH(int, cursor);
    // Leaves a move half shown, so that the new game has an hourglass and a running timer to deal
    // with.
    if (duringAMove) {
      ClickCell(form(), 1);
      QVERIFY(CursorIs(form(), crHourGlass));
    }
    MoveTo(form(), at);
    // Called directly rather than through the menu, so that no pointer event comes between the new
    // game and the checks.
    Parts(form()).Turns().NewGame();
    QCOMPARE(int(state().HoverAction), int(haNone));
    QVERIFY(CursorIs(form(), cursor));
    // Taken after the restart: the click is measured against the new game's board, not the one
    // thrown away.
    const BoardCells initial = state().Board;
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, at);
    QVERIFY(state().Board == initial);
    QCOMPARE(int(state().Selected), -1);
    QCOMPARE(state().Turn, kRed);
    QVERIFY(!Parts(form()).Timer().isActive());
  }
};

QTEST_MAIN(PointerInputTest)
#include "pointer_input_test.moc"
