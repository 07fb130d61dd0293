#include "frame_watch.h"

#include <QEvent>
#include <QWindow>

namespace morvane {

FrameWatch::FrameWatch(QWindow& window, std::function<void()> known)
    : QObject(&window), window_(window), known_(std::move(known)) {
  window.installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose) return false;
  // An X11 window manager reparents the window before it maps it, so the frame is there by the
  // first exposure; the geometry events that come with the reparenting come earlier still.
  const bool framed = !window_.frameMargins().isNull();
  if (!framed && !(type == QEvent::Expose && window_.isExposed())) return false;
  window_.removeEventFilter(this);
  deleteLater();
  known_();
  return false;
}

}  // namespace morvane
