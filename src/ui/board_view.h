// The board: shows its part of the window's back buffer, takes the pointer and the keys and keeps
// the keyboard cursor. Assistive technology reads it through board_accessible.h.
#pragma once

#include <QPixmap>
#include <cstdint>
#include <functional>

#include "board_marks.h"
#include "game/game_state.h"
#include "mouse_area.h"

namespace morvane {

class BoardView : public MouseArea {
  Q_OBJECT

 public:
  // What a left click on a cell would do now, haNone while input is not live.
  using ClickAction = std::function<HoverActionCode(int cell)>;

  explicit BoardView(QWidget* parent = nullptr);

  // The back buffer covers the whole client area; the board shows the part under itself.
  void Attach(const QPixmap* canvas, const GameState* state, ClickAction clickAction);
  const GameState* Game() const { return state_; }
  HoverActionCode ClickActionAt(int cell) const;

  // Repaints a rectangle given in the client area's classic coordinates.
  void RepaintArea(const QRect& area);
  // A cell's square in this widget's own pixels, at the board's size.
  QRect CellPlace(int cell) const;
  // The cell under a point of this widget's own pixels; kNoCell off the board.
  int CellUnder(QPoint at) const;

  // The aids' marks over the tiles; the cells whose marks change are painted again.
  void SetMarks(const BoardMarks& marks);
  const BoardMarks& Marks() const { return marks_; }

  int KeyCell() const { return keyCell_; }
  bool KeyFrameShown() const { return keyFrameShown_; }
  // Moves the keyboard cursor one cell, stopping at the edges, and shows its frame.
  void MoveKeyCell(int rows, int cols);
  void ShowKeyFrame();
  void HideKeyFrame();

 signals:
  void ArrowPressed(int rows, int cols);
  // Space (`space`), Return or Enter.
  void ActivatePressed(bool space);
  void EscapePressed();
  // S: the game's state is asked for.
  void StatePressed();
  // The keyboard cursor went to another cell.
  void KeyCellMoved();
  void FocusEntered();

 protected:
  QPoint Origin() const override { return pos(); }
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void RepaintCell(int cell);

  const QPixmap* canvas_ = nullptr;
  const GameState* state_ = nullptr;
  ClickAction clickAction_;
  BoardMarks marks_;
  int keyCell_ = 0;
  bool keyFrameShown_ = false;
};

}  // namespace morvane
