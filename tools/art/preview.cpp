/*
 * Reads the finished files back from the resources folder and lays them out on one fixed-size
 * sheet. Mock boards are cut from the tile strip by tile number, so a wrong tile order or size
 * shows at once. Cursor names, hot spots and icon sizes come from the ui headers, which ties the
 * check to those lists. A file that cannot be read ends the whole preview with an exception.
 */
#include "preview.h"

#include <QPainter>

#include <array>
#include <stdexcept>

#include "ui/cursor_hot_spots.h"
#include "ui/icon_sizes.h"

namespace art {

namespace {

QImage load(const QString& path) {
  QImage image(path);
  if (image.isNull()) throw std::runtime_error("cannot read " + path.toStdString());
  // Show @2x files pixel for pixel, not at their logical size.
  image.setDevicePixelRatio(1);
  return image;
}

// Tile numbers, one per cell, row by row.
using Layout = std::array<int, 49>;

// Cells 0, 6, 42 and 48 are the four corners of the 7 x 7 board; tile 2 is a red piece and tile 1
// a blue one.
Layout initialPosition() {
  Layout cells{};
  cells[0] = cells[48] = 2;
  cells[6] = cells[42] = 1;
  return cells;
}

// Besides plain pieces it places a hollow red piece (4), two frames of blue turning red (6, 7) and
// one of red turning blue (12).
Layout midGame() {
  Layout cells{};
  for (int i : {0, 1, 7, 8, 9, 15, 22, 48, 47, 40}) cells[i] = 2;
  for (int i : {5, 6, 12, 13, 20, 27, 34, 42, 43, 35}) cells[i] = 1;
  cells[16] = 4;
  cells[26] = 6;
  cells[33] = 7;
  cells[41] = 12;
  return cells;
}

// The strip's height is the tile size, so the same code serves both scales. With 40-pixel tiles,
// cell 16 lands in column 2, row 2, at offset (80, 80).
void drawBoard(QPainter& p, QPoint at, const QImage& strip, const Layout& cells) {
  const int tile = strip.height();
  for (int i = 0; i < 49; ++i) {
    p.drawImage(at + QPoint(i % 7 * tile, i / 7 * tile), strip,
                QRect(cells[i] * tile, 0, tile, tile));
  }
}

// Enlarges by a whole factor and tints the hot spot's square: at zoom 4 a hot spot of (5, 3) is
// marked 20 pixels right and 12 down.
void drawCursor(QPainter& p, QPoint at, const QImage& cursor, QPoint hot, int zoom) {
  p.fillRect(QRect(at, cursor.size() * zoom), QColor(150, 160, 170));
  p.drawImage(QRect(at, cursor.size() * zoom), cursor);
  p.fillRect(QRect(at + hot * zoom, QSize(zoom, zoom)), QColor(255, 0, 0, 160));
}

}  // namespace

QImage composePreview(const QString& dir) {
  const QImage strip = load(dir + "/pict.png");
  const QImage strip2 = load(dir + "/pict@2x.png");
  QImage sheet(1240, 1190, QImage::Format_ARGB32);
  sheet.fill(QColor(212, 208, 200));
  QPainter p(&sheet);
  drawBoard(p, {10, 10}, strip, initialPosition());
  // A 1x board is 7 x 40 = 280 pixels wide, so the first one ends at 290 and this one leaves a gap
  // of 10.
  drawBoard(p, {300, 10}, strip, midGame());
  p.drawImage(10, 300, strip);
  p.drawImage(10, 350, strip2);
  drawBoard(p, {10, 440}, strip2, midGame());
  p.drawImage(590, 440, load(dir + "/logo.png"));
  p.drawImage(590, 545, load(dir + "/logo@2x.png"));

  const auto& spots = morvane::kCursorHotSpots;
  for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
    const morvane::CursorHotSpot& spot = spots[i];
    const QString base = dir + "/cursors/" + QString::fromLatin1(spot.name);
    const QImage one = load(base + ".png");
    const QImage two = load(base + "@2x.png");
    p.drawImage(910 + i * 40, 440, one);
    p.drawImage(910 + i * 70, 476, two);
    drawCursor(p, {590 + i * 140, 715}, one, QPoint(spot.x, spot.y), 4);
  }
  int x = 590;
  for (int size : morvane::kIconSizes) {
    p.drawImage(x, 850, load(dir + QString("/icons/morvane-%1.png").arg(size)));
    // Icons differ in width, so the position advances by each one's own size plus a gap.
    x += size + 10;
  }
  p.drawImage(590, 1120, load(dir + "/icon.png"));
  p.end();
  return sheet;
}

}  // namespace art
