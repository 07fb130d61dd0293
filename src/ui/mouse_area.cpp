#include "mouse_area.h"

#include <QMouseEvent>

TMouseArea::TMouseArea(QWidget* parent) : QWidget(parent) {}

QPoint TMouseArea::InClientArea(const QMouseEvent* event) const {
  return event->position().toPoint() + Origin();
}

void TMouseArea::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMoved(InClientArea(event));
}

void TMouseArea::mousePressEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), InClientArea(event));
}

void TMouseArea::mouseDoubleClickEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), InClientArea(event));
}

void TMouseArea::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseReleased(event->button(), InClientArea(event));
}
