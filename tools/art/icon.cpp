/*
 * Paints marble, sampled pixel by pixel, through a rounded-square clip, then a rim and two
 * overlapping pieces, all placed on a 32-unit grid that the painter scales to the wanted size.
 */
#include "icon.h"

#include "marble.h"
#include "piece.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace art {

QImage drawIcon(int size) {
  const double unit = size / 32.0;
  QImage stone(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples at pixel centres: at size 64 the unit is 2, so pixel 0 reads marble coordinate
      // 4.25.
      stone.setPixelColor(x, y, marbleAt((x + 0.5) / unit + 4, (y + 0.5) / unit + 4));
    }
  }
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(unit, unit);
  QPainterPath square;
  square.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
  p.setClipPath(square);
  p.save();
  // The stone is already in device pixels, so the scale is undone while it is drawn; the clip set
  // before stays where it was.
  p.scale(1 / unit, 1 / unit);
  p.drawImage(0, 0, stone);
  p.restore();
  p.setClipping(false);
  // At least one device pixel, but no heavier than a thin rim on the big sizes.
  p.setPen(QPen(QColor(14, 34, 22), std::max(1.0 / unit, 0.6)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(square);
  drawPiece(p, {11.5, 11.5}, 8.5, Side::Blue, false);
  drawPiece(p, {20.5, 20.5}, 8.5, Side::Red, false);
  p.end();
  return image;
}

}  // namespace art
