// Window tests: what the board shows in a cell, the pointer's moves and clicks, and the store,
// prompter and window each test starts from.
#pragma once

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/boards.h"
#include "common/form_parts.h"
#include "common/recording_prompter.h"
#include "common/temporary_store.h"
#include "game/board.h"
#include "ui/board_accessible.h"
#include "ui/cursor_table.h"
#include "ui/main_form.h"

namespace morvane::test {

inline QImage Tile(int tile) {
  const QPixmap strip(":/pict.png");
  return strip.copy(40 * tile, 0, 40, 40).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRect CellRect(int cell) {
  return QRect(120 + 40 * ColOf(cell), 1 + 40 * RowOf(cell), 40, 40);
}

// What a repaint of the window shows in the cell.
inline QImage Shown(TFormMain& form, int cell) {
  return Parts(form)
      .ClientArea()
      ->grab(CellRect(cell))
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline bool ShowsTile(TFormMain& form, int cell, int tile) {
  return Shown(form, cell) == Tile(tile);
}

// The tile the cell shows, for messages; -1 when it matches none.
inline int TileShown(TFormMain& form, int cell) {
  const QImage shown = Shown(form, cell);
  for (int tile = 0; tile < 15; ++tile)
    if (shown == Tile(tile)) return tile;
  return -1;
}

// The cursor the client area shows is the entry `index` of our cursor table.
inline bool CursorIs(TFormMain& form, int index) {
  const QCursor shown = Parts(form).ClientArea()->cursor();
  const QCursor expected = CursorAt(index);
  if (shown.shape() != expected.shape()) return false;
  if (shown.shape() != Qt::BitmapCursor) return true;
  return shown.hotSpot() == expected.hotSpot() &&
         shown.pixmap().toImage() == expected.pixmap().toImage();
}

inline QPoint CellCentre(int cell) {
  return CellRect(cell).center();
}

// A window on the screen, as a player sees it, with the pointer parked off the board.
[[nodiscard]] inline bool ShowForm(TFormMain& form) {
  form.move(0, 0);
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowExposed(&form)) return false;
  QTest::mouseMove(Parts(form).ClientArea(), QPoint(60, 200));
  return true;
}

// The window system reports only real motion, so the pointer leaves for the panel first.
inline void MoveTo(TFormMain& form, QPoint at) {
  QTest::mouseMove(Parts(form).ClientArea(), QPoint(60, 200));
  QTest::mouseMove(Parts(form).ClientArea(), at);
}

inline void ClickAt(TFormMain& form, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  MoveTo(form, at);
  QTest::mouseClick(Parts(form).ClientArea(), button, {}, at);
}

// A double click as the window system delivers it: press, release, double click, release.
inline void DoubleClickCell(TFormMain& form, int cell) {
  const QPoint at = CellCentre(cell);
  MoveTo(form, at);
  QTest::mouseClick(Parts(form).ClientArea(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(Parts(form).ClientArea(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(Parts(form).ClientArea(), Qt::LeftButton, {}, at);
}

inline void ClickCell(TFormMain& form, int cell, Qt::MouseButton button = Qt::LeftButton) {
  ClickAt(form, CellCentre(cell), button);
}

// What a window test holds: a store of its own, a prompter in place of the player and the main
// window on the screen, made afresh for each test. A test class derives from QObject and from
// this, and calls OpenAll() in init() and CloseAll() in cleanup().
class WindowFixture {
 protected:
  void OpenStore() {
    store_ = std::make_unique<TemporaryStore>();
    QVERIFY(store_->valid());
  }
  void OpenPrompter() { prompter_ = std::make_unique<RecordingPrompter>(); }
  void OpenWindow() {
    InstallBoardAccessibility();
    form_ = std::make_unique<TFormMain>();
    QVERIFY(ShowForm(*form_));
  }
  void OpenAll() {
    OpenStore();
    if (QTest::currentTestFailed()) return;
    OpenPrompter();
    OpenWindow();
  }
  // The window goes first: while it closes it may still use the prompter and the store.
  void CloseAll() {
    form_.reset();
    prompter_.reset();
    store_.reset();
  }

  TFormMain& form() { return *form_; }
  const GameState& state() { return Parts(*form_).State(); }
  QAction* Action(const QString& name) { return form_->findChild<QAction*>(name); }
  void Trigger(const char* name) { Action(name)->trigger(); }
  QString Score(const char* name) { return form_->findChild<QLabel*>(name)->text(); }
  // A game from `board` with `side` to move, drawn and counted.
  void StartFrom(const BoardCells& board, int side = kRed) {
    Parts(*form_).Turns().SetUpPosition(board, side);
  }

  // Shows the move handed to the timer up to its end, tick by tick.
  void TickToTheEnd() {
    for (int i = 0; i < 20 && Parts(form()).Timer().isActive(); ++i)
      Parts(form()).Turns().TimerTick();
  }

  std::unique_ptr<TemporaryStore> store_;
  std::unique_ptr<RecordingPrompter> prompter_;
  std::unique_ptr<TFormMain> form_;
};

}  // namespace morvane::test
