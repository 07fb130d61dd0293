#include "cursor_table.h"

#include <QImage>
#include <QPixmap>
#include <array>

#include "cursor_hot_spots.h"
#include "dense_picture.h"

namespace morvane {

namespace {

std::array<QCursor, crJump + 1>& Table() {
  static std::array<QCursor, crJump + 1> table;
  return table;
}

// A two-colour picture may load as a 1-bit pixmap, which QCursor would take for a bitmap mask.
QPixmap WithAlpha(const QPixmap& picture) {
  QPixmap full = QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_ARGB32));
  full.setDevicePixelRatio(picture.devicePixelRatio());
  return full;
}

}  // namespace

void LoadBoardCursors() {
  static_assert(kCursorHotSpots.size() == crJump - crPoint + 1);
  for (int index = crPoint; index <= crJump; ++index) {
    // Hot spots are in logical pixels, so the @2x pictures need no other numbers.
    const CursorHotSpot& spot = kCursorHotSpots[index - crPoint];
    const QString resource = ":/cursors/" + QString::fromLatin1(spot.name) + ".png";
    Table()[index] = QCursor(WithAlpha(LoadPicture(resource)), spot.x, spot.y);
  }
}

QCursor CursorAt(int index) {
  if (index == crHourGlass) return QCursor(Qt::WaitCursor);
  if (index >= crPoint && index <= crJump) return Table()[index];
  return QCursor(Qt::ArrowCursor);
}

}  // namespace morvane
