#include "screen_pixels.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace morvane {

namespace {

// Qt keeps a screen's top left corner the same in both kinds of pixels and scales from there. On
// X11 the platform scales nothing itself, so a screen's device pixel ratio is Qt's own factor.
QRect NativeGeometry(const QScreen& screen) {
  const QRect geometry = screen.geometry();
  return QRect(geometry.topLeft(), geometry.size() * screen.devicePixelRatio());
}

// The screen of the window's desktop that holds `at` (in the kind of pixels `geometry` gives),
// else the window's own.
template <typename Geometry>
const QScreen* ScreenAt(const QWidget& widget, const QPoint& at, Geometry geometry) {
  const QWindow* window = widget.window()->windowHandle();
  const QScreen* own = window ? window->screen() : nullptr;
  if (!own) return nullptr;
  for (const QScreen* screen : own->virtualSiblings())
    if (geometry(*screen).contains(at)) return screen;
  return own;
}

QPoint Scaled(const QPoint& at, qreal factor, const QPoint& origin) {
  return (at - origin) * factor + origin;
}

}  // namespace

QRect ToScreenPixels(const QWidget& widget, const QRect& place) {
  const QScreen* screen =
      ScreenAt(widget, place.topLeft(), [](const QScreen& s) { return s.geometry(); });
  if (!screen) return place;
  const qreal factor = screen->devicePixelRatio();
  return QRect(Scaled(place.topLeft(), factor, screen->geometry().topLeft()),
               place.size() * factor);
}

QPoint FromScreenPixels(const QWidget& widget, const QPoint& at) {
  const QScreen* screen = ScreenAt(widget, at, NativeGeometry);
  if (!screen) return at;
  return Scaled(at, 1 / screen->devicePixelRatio(), screen->geometry().topLeft());
}

}  // namespace morvane
