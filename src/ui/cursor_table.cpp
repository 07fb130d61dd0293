#include "cursor_table.h"

#include <QImage>
#include <QPixmap>
#include <array>

#include "cursor_hot_spots.h"
#include "dense_picture.h"

namespace morvane {

namespace {

// A two-colour picture may load as a 1-bit pixmap, which QCursor would take for a bitmap mask.
QPixmap WithAlpha(const QPixmap& picture) {
  QPixmap full = QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_ARGB32));
  full.setDevicePixelRatio(picture.devicePixelRatio());
  return full;
}

using CursorTable = std::array<QCursor, crJump + 1>;

CursorTable LoadedTable() {
  static_assert(kCursorHotSpots.size() == crJump - crPoint + 1);
  CursorTable table;
  for (int index = crPoint; index <= crJump; ++index) {
    // Hot spots are in logical pixels, so the @2x pictures need no other numbers.
    const CursorHotSpot& spot = kCursorHotSpots[index - crPoint];
    const QString resource = ":/cursors/" + QString::fromLatin1(spot.name) + ".png";
    table[index] = QCursor(WithAlpha(LoadPicture(resource)), spot.x, spot.y);
  }
  return table;
}

// Loaded when the pointer first needs one of the board's cursors, which is after the window is on
// the screen.
const CursorTable& Table() {
  static const CursorTable table = LoadedTable();
  return table;
}

}  // namespace

QCursor CursorAt(int index) {
  if (index == crHourGlass) return QCursor(Qt::WaitCursor);
  if (index >= crPoint && index <= crJump) return Table()[index];
  return QCursor(Qt::ArrowCursor);
}

}  // namespace morvane
