// Tells once when a shown window's outer size is known: when the window manager has put its frame
// round it, or when the window is on the screen without a frame the platform reports (offscreen,
// some Wayland compositors). Before that a window's frame is taken to be nothing.
#pragma once

#include <QObject>
#include <functional>

class QWindow;

namespace morvane {

class FrameWatch : public QObject {
 public:
  // Deletes itself after calling `known`, or with the window.
  FrameWatch(QWindow& window, std::function<void()> known);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWindow& window_;
  std::function<void()> known_;
};

}  // namespace morvane
