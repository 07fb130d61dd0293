// The whole game from the keyboard: the cursor, Space and Return as a click, Escape as the right
// button, the cursor's frame, and the menu's keys beside them.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "board_keys.h"
#include "common/champions_helpers.h"
#include "game/moves.h"
#include "ui/tiles.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

// The cursor's frame lies inside its cell: a dark line one pixel in, then a light band.
constexpr int kDarkAt = 1;
constexpr int kLightAt = 3;

int Lightness(QRgb pixel) {
  return qGray(pixel);
}

}  // namespace

class KeyboardInputTest : public QObject, WindowFixture {
  Q_OBJECT

  BoardView& board() { return *Parts(form()).BoardWidget(); }

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void TheBoardIsTheOnlyFocusStopAndHasTheFocus() {
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&board()));
    QCOMPARE(board().geometry(), QRect(120, 1, 280, 280));
    QCOMPARE(board().parentWidget(), Parts(form()).ClientArea());
    for (QWidget* widget : form().findChildren<QWidget*>()) {
      if (widget == &board() || !widget->isVisible()) continue;
      QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
    }
    Key(form(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&board()));
  }

  void ArrowsMoveOneCellAndStopAtTheEdges_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
    const int l = Qt::Key_Left, r = Qt::Key_Right, u = Qt::Key_Up, d = Qt::Key_Down;
    QTest::newRow("no key: top left") << QList<int>{} << 0;
    QTest::newRow("right") << QList<int>{r} << 1;
    QTest::newRow("down") << QList<int>{d} << 7;
    QTest::newRow("left at the edge") << QList<int>{l} << 0;
    QTest::newRow("up at the edge") << QList<int>{u} << 0;
    QTest::newRow("right and back") << QList<int>{r, r, l} << 1;
    QTest::newRow("eight right stop at g1") << QList<int>{r, r, r, r, r, r, r, r} << 6;
    QTest::newRow("eight down stop at a7") << QList<int>{d, d, d, d, d, d, d, d} << 42;
    QTest::newRow("bottom right, then right and down")
        << QList<int>{r, r, r, r, r, r, d, d, d, d, d, d, r, d} << 48;
    QTest::newRow("c3") << QList<int>{d, r, d, r} << 16;
  }
  void ArrowsMoveOneCellAndStopAtTheEdges() {
    QFETCH(QList<int>, keys);
    QFETCH(int, cell);
    for (int key : keys) Key(form(), Qt::Key(key));
    QCOMPARE(board().KeyCell(), cell);
    QCOMPARE(board().KeyFrameShown(), !keys.isEmpty());
    QCOMPARE(int(state().Selected), int(kNoCell));
    QCOMPARE(state().Turn, kRed);
  }

  // Each key against the same clicks with the mouse in a fresh window: the board, the selection,
  // the side to move, the move being shown and every tile but the framed one come out the same.
  void SpaceAndReturnDoWhatAClickDoes_data() {
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<int>("key");
    QTest::newRow("select") << QList<int>{0} << int(Qt::Key_Space);
    QTest::newRow("select, then deselect") << QList<int>{0, 0} << int(Qt::Key_Return);
    QTest::newRow("select another") << QList<int>{0, 48} << int(Qt::Key_Enter);
    QTest::newRow("clone") << QList<int>{8} << int(Qt::Key_Space);
    QTest::newRow("jump") << QList<int>{0, 14} << int(Qt::Key_Return);
    QTest::newRow("no clone with a selection") << QList<int>{0, 1} << int(Qt::Key_Space);
    QTest::newRow("blue piece") << QList<int>{6} << int(Qt::Key_Space);
    QTest::newRow("far away") << QList<int>{24} << int(Qt::Key_Space);
    QTest::newRow("during the move shown") << QList<int>{1, 2} << int(Qt::Key_Space);
  }
  void SpaceAndReturnDoWhatAClickDoes() {
    QFETCH(QList<int>, cells);
    QFETCH(int, key);
    struct Outcome {
      BoardCells board;
      int selected, turn, animStep;
      bool timer;
      QList<int> tiles;
    };
    auto outcome = [this] {
      Outcome o{state().Board,
                state().Selected,
                state().Turn,
                state().AnimStep,
                Parts(form()).Timer().isActive(),
                {}};
      for (int cell = 0; cell < kCells; ++cell) o.tiles << TileShown(form(), cell);
      return o;
    };
    for (int cell : cells) {
      KeyTo(form(), cell);
      Key(form(), Qt::Key(key));
    }
    const Outcome keys = outcome();
    const int framed = board().KeyCell();
    QVERIFY(CursorIs(form(), keys.animStep ? crHourGlass : crArrow));
    form_.reset();
    OpenWindow();
    for (int cell : cells) ClickCell(form(), cell);
    const Outcome mouse = outcome();
    QCOMPARE(keys.board, mouse.board);
    QCOMPARE(keys.selected, mouse.selected);
    QCOMPARE(keys.turn, mouse.turn);
    QCOMPARE(keys.animStep, mouse.animStep);
    QCOMPARE(keys.timer, mouse.timer);
    for (int cell = 0; cell < kCells; ++cell) {
      if (cell == framed)
        QCOMPARE(keys.tiles[cell], -1);
      else
        QCOMPARE(keys.tiles[cell], mouse.tiles[cell]);
    }
  }

  void EscapeDropsTheSelection() {
    KeyClick(form(), 48);
    QCOMPARE(int(state().Selected), 48);
    KeyTo(form(), 40);
    Key(form(), Qt::Key_Escape);
    QCOMPARE(int(state().Selected), int(kNoCell));
    QVERIFY(ShowsTile(form(), 48, 2));
    QCOMPARE(state().Turn, kRed);
    // Nothing selected: nothing to drop, and the cell is still a clone.
    Key(form(), Qt::Key_Escape);
    Key(form(), Qt::Key_Space);
    QCOMPARE(state().Board[40], kRed);
  }

  // The pointer stays where it is while the keys play; a click there afterwards does what it
  // offers, as it would have without the keys.
  void ThePointersOfferStaysWithThePointer() {
    MoveTo(form(), CellCentre(1));
    QVERIFY(CursorIs(form(), crPlus));
    KeyClick(form(), 48);
    QCOMPARE(int(state().Selected), 48);
    QVERIFY(CursorIs(form(), crStop));  // with 48 selected, 1 is no jump of it
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::RightButton, {}, CellCentre(1));
    QCOMPARE(int(state().Selected), int(kNoCell));
    QVERIFY(CursorIs(form(), crPlus));
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::LeftButton, {}, CellCentre(1));
    QCOMPARE(state().Board[1], kRed);
  }

  // While a move is shown or the computer is to move the cursor still moves over the board, for
  // a player to read it, but no key plays.
  void OnlyTheCursorMovesWhileAMoveIsShownOrTheComputerIsToMove() {
    KeyClick(form(), 8);
    QVERIFY(Parts(form()).Timer().isActive());
    const int cell = board().KeyCell();
    const BoardCells board = state().Board;
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Escape})
      Key(form(), key);
    QCOMPARE(this->board().KeyCell(), cell + 8);
    QCOMPARE(state().Board, board);
    QCOMPARE(int(state().Selected), int(kNoCell));
    TickToTheEnd();
    // The computer is to move now and searches: the cursor on an empty cell next to Red's pieces
    // is no clone of Red's.
    QCOMPARE(state().Turn, kBlue);
    KeyTo(form(), 9);
    Key(form(), Qt::Key_Space);
    Key(form(), Qt::Key_Return);
    QCOMPARE(this->board().KeyCell(), 9);
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
    QCOMPARE(state().Turn, kRed);
    QCOMPARE(state().Board[9], kEmpty);
    Key(form(), Qt::Key_Space);
    QCOMPARE(state().Board[9], kRed);
  }

  void MenuKeysStillWork() {
    KeyClick(form(), 1);
    TickToTheEnd();
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
    KeyTo(form(), 9);
    Key(form(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(state().Board[1], kEmpty);
    QCOMPARE(CountPieces(state().Board).red, 2);
    // A new game keeps the cursor where it is.
    QCOMPARE(board().KeyCell(), 9);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&board()));

    auto* game = form().findChild<QMenu*>("MGame");
    QVERIFY(game);
    Key(form(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(game->isVisible());
    QTest::keyClick(game, Qt::Key_Escape);
    QTest::keyClick(form().findChild<QMenuBar*>(), Qt::Key_Escape);
    QTRY_VERIFY(!game->isVisible());

    Key(form(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!form().isVisible());
  }

  // However the menus are left by keys, the board has the keys again: the next arrow moves the
  // cursor. Each step goes to whatever has the keys, as the window system sends it.
  void LeavingTheMenusByKeysGivesTheBoardItsKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("Alt+O Escape") << "alt+o esc";
    QTest::newRow("Alt+G Escape") << "alt+g esc";
    QTest::newRow("Alt+O Escape Alt+O Return") << "alt+o esc alt+o return";
    QTest::newRow("Alt+G Escape Alt+G Escape") << "alt+g esc alt+g esc";
    QTest::newRow("Alt+O Right Left Escape") << "alt+o right left esc";
    QTest::newRow("Alt+O Down Escape Escape") << "alt+o down esc esc";
  }
  void LeavingTheMenusByKeysGivesTheBoardItsKeys() {
    QFETCH(QString, keys);
    const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"alt+o", {Qt::Key_O, Qt::AltModifier}},
        {"alt+g", {Qt::Key_G, Qt::AltModifier}},
        {"esc", {Qt::Key_Escape, {}}},
        {"return", {Qt::Key_Return, {}}},
        {"right", {Qt::Key_Right, {}}},
        {"left", {Qt::Key_Left, {}}},
        {"down", {Qt::Key_Down, {}}}};
    for (const QString& name : keys.split(' ')) {
      const auto [key, modifiers] = named.value(name);
      QWidget* to = QApplication::activePopupWidget();
      if (!to) to = QApplication::focusWidget();
      QVERIFY(to);
      QTest::keyClick(to, key, modifiers);
      QTest::qWait(20);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&board()));
    const int cell = board().KeyCell();
    Key(form(), Qt::Key_Down);
    QCOMPARE(board().KeyCell(), cell + kSize);
  }

  void TheFrameShowsOnlyOnceAKeyIsUsedAndGoesWithThePointer() {
    for (int cell = 0; cell < kCells; ++cell)
      QVERIFY(ShowsTile(form(), cell, TileOfCell(state().Board[cell], false)));
    // Onto a red piece, then a blue one, then an empty cell: each shows the frame, and only it.
    for (int cell : {0, 6, 5}) {
      KeyTo(form(), cell);
      if (cell == 0) Key(form(), Qt::Key_Left);
      const QImage shown = Shown(form(), cell);
      const QImage tile = Tile(TileOfCell(state().Board[cell], false));
      QVERIFY(shown != tile);
      for (int i = kLightAt + 3 + 1; i < 40 - kLightAt - 3 - 1; ++i)
        QCOMPARE(shown.pixel(20, i), tile.pixel(20, i));  // the piece itself is not covered
      for (QPoint at : {QPoint(kDarkAt, 20), QPoint(20, 39 - kDarkAt), QPoint(39 - kDarkAt, 5)})
        QVERIFY2(Lightness(shown.pixel(at)) < 60, qPrintable(QString("cell %1").arg(cell)));
      for (QPoint at : {QPoint(kLightAt, 20), QPoint(20, 39 - kLightAt), QPoint(30, kLightAt)})
        QVERIFY2(Lightness(shown.pixel(at)) > 150, qPrintable(QString("cell %1").arg(cell)));
      for (int other = 0; other < kCells; ++other)
        if (other != cell)
          QVERIFY(ShowsTile(form(), other, TileOfCell(state().Board[other], false)));
    }
    // The pointer over the panel leaves it; over the board it takes it away.
    QTest::mouseMove(Parts(form()).ClientArea(), QPoint(60, 100));
    QVERIFY(board().KeyFrameShown());
    QTest::mouseMove(Parts(form()).ClientArea(), CellCentre(30));
    QVERIFY(!board().KeyFrameShown());
    QVERIFY(ShowsTile(form(), 5, 0));
    Key(form(), Qt::Key_Space);  // using it shows it again, without moving it
    QVERIFY(!ShowsTile(form(), 5, 0));
  }

  // At twice the pixels the frame keeps its lines whole: two device pixels of dark, then light.
  void TheFrameAtDoubleDensity() {
    Key(form(), Qt::Key_Right);
    QPixmap dense(QSize(280, 280) * 2);
    dense.setDevicePixelRatio(2);
    board().render(&dense);
    const QImage image = dense.toImage();
    const int left = 2 * 40;  // cell b1
    for (int y : {40, 41, 60}) {
      for (int x = 2 * kDarkAt; x < 2 * kDarkAt + 2; ++x)
        QVERIFY2(Lightness(image.pixel(left + x, y)) < 60, qPrintable(QString("x %1").arg(x)));
      for (int x = 2 * (kDarkAt + 1); x < 2 * (kDarkAt + 4); ++x)
        QVERIFY2(Lightness(image.pixel(left + x, y)) > 150, qPrintable(QString("x %1").arg(x)));
    }
  }

  // Red plays with keys alone against the computer at level 1, to the end; the name goes into the
  // champions table with keys too.
  void AWholeGameToTheChampionsTable() {
    prompter_->answers.push_back([](QDialog& box) {
      auto& edit = Child<QLineEdit>(box, "EditName");
      edit.clear();
      Type(&edit, "Kim");
      QTest::keyClick(&edit, Qt::Key_Return);
    });
    prompter_->answers.push_back([](QDialog& champions) {
      QTest::keyClick(champions.focusWidget() ? champions.focusWidget() : &champions,
                      Qt::Key_Return);
    });
    int moves = 0;
    while (prompter_->events.isEmpty()) {
      QVERIFY2(++moves < 200, "the game did not end");
      if (state().Turn == kBlue) {
        QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
        TickToTheEnd();
        continue;
      }
      // A clone where there is one, so the board fills and the game ends.
      const std::vector<Move> legal = LegalMoves(state().Board, kRed);
      QVERIFY(!legal.empty());
      Move move = legal.front();
      for (const Move& m : legal)
        if (m.from == kNoCell) move = m;
      if (move.from != kNoCell) KeyClick(form(), move.from);
      KeyClick(form(), move.to);
      QCOMPARE(state().Board[move.to], kRed);
      TickToTheEnd();
    }
    QCOMPARE(prompter_->events, QStringList({"exec TRecordBox", "exec TFChampions"}));
    SettingsStore store;
    QVERIFY(store.OpenKey(false));
    const QString table = Describe(StoredRecords(store));
    QVERIFY2(table.startsWith("Kim "), qPrintable(table));
    QCOMPARE(CountPieces(state().Board).red, 2);  // a new game
    // The keys go on to the board once the dialogs are closed.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&board()));
    const int before = board().KeyCell();
    Key(form(), ColOf(before) < kSize - 1 ? Qt::Key_Right : Qt::Key_Left);
    QVERIFY(board().KeyCell() != before);
  }
};

QTEST_MAIN(KeyboardInputTest)
#include "keyboard_input_test.moc"
