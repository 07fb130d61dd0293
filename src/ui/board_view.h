// The board: shows its part of the window's back buffer, takes the pointer and the keys, keeps the
// keyboard cursor and answers for the board to assistive technology.
#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>

#include "game/game_state.h"
#include "mouse_area.h"

class TBoardView : public TMouseArea {
  Q_OBJECT

 public:
  // What a left click on a cell would do now, haNone while input is not live.
  using ClickAction = std::function<std::uint8_t(int cell)>;

  explicit TBoardView(QWidget* parent = nullptr);

  // The back buffer covers the whole client area; the board shows the part under itself.
  void Attach(const QPixmap* canvas, const morvane::GameState* state, ClickAction clickAction);
  const morvane::GameState* Game() const { return state_; }
  std::uint8_t ClickActionAt(int cell) const;

  // Repaints a rectangle given in the client area's coordinates.
  void RepaintArea(const QRect& area);

  int KeyCell() const { return keyCell_; }
  bool KeyFrameShown() const { return keyFrameShown_; }
  // Moves the keyboard cursor one cell, stopping at the edges, and shows its frame.
  void MoveKeyCell(int rows, int cols);
  void ShowKeyFrame();
  void HideKeyFrame();

  // Tells assistive technology what changed since the last call: the cells whose content did
  // and the board's new description.
  void Announce(const QString& description);
  const morvane::BoardCells& Announced() const { return announced_; }
  // Tells assistive technology of a cell selected or no longer selected since the last call.
  void AnnounceSelection();

 signals:
  void ArrowPressed(int rows, int cols);
  void ActivatePressed();
  void EscapePressed();

 protected:
  QPoint Origin() const override { return pos(); }
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void RepaintCell(int cell);
  void AnnounceFocus();

  const QPixmap* canvas_ = nullptr;
  const morvane::GameState* state_ = nullptr;
  ClickAction clickAction_;
  int keyCell_ = 0;
  bool keyFrameShown_ = false;
  morvane::BoardCells announced_{};  // what assistive technology was last told
  int announcedSelection_ = morvane::kNoCell;
};
