/*
 * Each handler converts the event's position through InClientArea and emits one signal; nothing is
 * remembered between events.
 */
#include "mouse_area.h"

#include <QMouseEvent>

namespace morvane {

MouseArea::MouseArea(QWidget* parent) : QWidget(parent) {}

QPoint MouseArea::InClientArea(const QMouseEvent* event) const {
  // The origin is added before scaling because it and the event's position are both in unscaled
  // window pixels.
  return scale_.ToClassic(event->position().toPoint() + Origin());
}

void MouseArea::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMoved(InClientArea(event));
}

void MouseArea::mousePressEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), InClientArea(event));
}

void MouseArea::mouseDoubleClickEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), InClientArea(event));
}

void MouseArea::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseReleased(event->button(), InClientArea(event));
}

}  // namespace morvane
