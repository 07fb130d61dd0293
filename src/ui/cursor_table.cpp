#include "cursor_table.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <optional>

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

CursorTable LoadedTable(ClientScale scale) {
  static_assert(kCursorHotSpots.size() == crJump - crPoint + 1);
  CursorTable table;
  for (int index = crPoint; index <= crJump; ++index) {
    // Hot spots are in logical pixels, so the @2x pictures need no other numbers; a larger board's
    // move to where the classic point's pixel begins.
    const CursorHotSpot& spot = kCursorHotSpots[index - crPoint];
    const QPoint hotSpot = scale.ToWindow(QPoint(spot.x, spot.y));
    const QString resource = ":/cursors/" + QString::fromLatin1(spot.name) + ".png";
    table[index] =
        QCursor(WithAlpha(LoadPicture(resource, scale.Halves())), hotSpot.x(), hotSpot.y());
  }
  return table;
}

// Loaded when the pointer first needs one of the board's cursors, which is after the window is on
// the screen; a larger board's when it is first shown.
const CursorTable& Table(ClientScale scale) {
  static std::array<std::optional<CursorTable>, 3> tables;
  const std::size_t size = static_cast<std::size_t>(std::clamp(scale.Halves(), 2, 4) - 2);
  if (!tables[size]) tables[size] = LoadedTable(ClientScale(static_cast<int>(size) + 2));
  return *tables[size];
}

}  // namespace

QCursor CursorAt(int index, ClientScale scale) {
  if (index == crHourGlass) return QCursor(Qt::WaitCursor);
  if (index >= crPoint && index <= crJump) return Table(scale)[index];
  return QCursor(Qt::ArrowCursor);
}

}  // namespace morvane
