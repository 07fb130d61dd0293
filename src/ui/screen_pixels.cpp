#include "screen_pixels.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QWidget>
#include <QWindow>

QRect ToScreenPixels(const QWidget& widget, const QRect& place) {
  const QWindow* window = widget.window()->windowHandle();
  return window ? QHighDpi::toNativeGlobalPosition(place, window) : place;
}

QPoint FromScreenPixels(const QWidget& widget, const QPoint& at) {
  const QWindow* window = widget.window()->windowHandle();
  return window ? QHighDpi::fromNativeGlobalPosition(at, window) : at;
}
