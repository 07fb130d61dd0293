// The client area at one of the board's sizes. Every place in the window stays in the classic
// 402 x 282 pixels; at a larger size classic pixel c covers the window's pixels ToWindow(c) up to
// ToWindow(c + 1) - 1, so each pixel of the window lies in exactly one classic pixel, and a cell's
// edges drawn and its edges under the pointer are the same.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "aid_choices.h"

namespace morvane {

class ClientScale {
 public:
  constexpr ClientScale() = default;
  // Window pixels per classic pixel, in halves: 2, 3 or 4.
  explicit constexpr ClientScale(int halves) : halves_(halves) {}
  static ClientScale Of(BoardSize size) { return ClientScale(HalfScale(size)); }

  constexpr int Halves() const { return halves_; }
  constexpr qreal Factor() const { return halves_ / 2.0; }
  constexpr bool IsClassic() const { return halves_ == 2; }
  // Lines one classic pixel wide (frames, bevels): as wide as the scale, rounded up.
  constexpr int LineWidth() const { return (halves_ + 1) / 2; }

  constexpr int ToWindow(int classic) const { return FloorDiv(classic * halves_ + 1, 2); }
  constexpr int ToClassic(int window) const { return FloorDiv(window * 2, halves_); }

  QPoint ToWindow(QPoint classic) const { return {ToWindow(classic.x()), ToWindow(classic.y())}; }
  QPoint ToClassic(QPoint window) const { return {ToClassic(window.x()), ToClassic(window.y())}; }
  QSize ToWindow(QSize classic) const {
    return {ToWindow(classic.width()), ToWindow(classic.height())};
  }
  // By its edges, so that rectangles side by side stay side by side.
  QRect ToWindow(const QRect& classic) const {
    const QPoint from = ToWindow(classic.topLeft());
    const QPoint to = ToWindow(classic.bottomRight() + QPoint(1, 1));
    return QRect(from, to - QPoint(1, 1));
  }

  constexpr bool operator==(const ClientScale&) const = default;

 private:
  static constexpr int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

  int halves_ = 2;
};

}  // namespace morvane
