// A widget that hands on the mouse events it receives, at positions in the client area's
// classic coordinates, so the board and the client area around it feed one set of pointer
// handlers at every size of the board.
#pragma once

#include <QPoint>
#include <QWidget>

#include "client_scale.h"

namespace morvane {

class MouseArea : public QWidget {
  Q_OBJECT

 public:
  explicit MouseArea(QWidget* parent = nullptr);

  ClientScale Scale() const { return scale_; }
  void SetScale(ClientScale scale) { scale_ = scale; }

 signals:
  void MouseMoved(QPoint at);
  // A double click arrives as a press: its second click is a click like any other.
  void MousePressed(Qt::MouseButton button, QPoint at);
  void MouseReleased(Qt::MouseButton button, QPoint at);

 protected:
  // Where this widget's top left corner lies in the client area, in the window's pixels.
  virtual QPoint Origin() const { return {}; }

  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint InClientArea(const QMouseEvent* event) const;

  ClientScale scale_;
};

// The window's client area: the score panel and the board inside it.
class ClientAreaWidget : public MouseArea {
  Q_OBJECT

 public:
  using MouseArea::MouseArea;
};

}  // namespace morvane
