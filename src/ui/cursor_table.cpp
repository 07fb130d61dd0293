#include "cursor_table.h"

#include <QImage>
#include <QPixmap>
#include <array>

namespace morvane {

namespace {

struct BoardCursor {
  int index;
  const char* resource;
  int hotX;
  int hotY;
};

// Hot spots are in logical pixels, so the @2x pictures need no other numbers.
constexpr std::array<BoardCursor, 4> kBoardCursors{{
    {crPoint, ":/cursors/poin.png", 5, 3},
    {crPlus, ":/cursors/plus.png", 5, 3},
    {crStop, ":/cursors/stop.png", 5, 3},
    {crJump, ":/cursors/jump.png", 5, 4},
}};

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
  for (const BoardCursor& entry : kBoardCursors)
    Table()[entry.index] = QCursor(WithAlpha(QPixmap(entry.resource)), entry.hotX, entry.hotY);
}

QCursor CursorAt(int index) {
  if (index == crHourGlass) return QCursor(Qt::WaitCursor);
  if (index >= crPoint && index <= crJump) return Table()[index];
  return QCursor(Qt::ArrowCursor);
}

}  // namespace morvane
