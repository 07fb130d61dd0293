/*
 * Draws the cell once and copies it under every tile, then paints that tile's piece or turning
 * frame over it. The cell is already at target size, so it is placed before the painter is scaled;
 * the discs are drawn after.
 */
#include "strip.h"

#include "cell.h"
#include "piece.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double kRadius = 15.0;
constexpr QPointF kCentre(20.0, 20.0);

// Five frames of a disc turning over: it rises, turns through edge-on and settles.
constexpr std::array<Pose, 5> kTurn = {{
    {0.0, 0.25},
    {std::numbers::pi * 0.30, 0.75},
    {std::numbers::pi * 0.50, 1.0},
    {std::numbers::pi * 0.70, 0.75},
    {std::numbers::pi, 0.25},
}};

void drawTile(QPainter& p, int tile) {
  switch (tile) {
    case 0:
      return;
    case 1:
    case 3:
      drawPiece(p, kCentre, kRadius, Side::Blue, tile == 3);
      return;
    case 2:
    case 4:
      drawPiece(p, kCentre, kRadius, Side::Red, tile == 4);
      return;
    default:
      break;
  }
  const bool blueToRed = tile < 10;
  // Tiles 5 to 9 turn blue to red, 10 to 14 red to blue; tile 12 gives frame 2, the edge-on one.
  const int frame = (tile - 5) % 5;
  drawDisc(p, kCentre, kRadius, blueToRed ? Side::Blue : Side::Red,
           blueToRed ? Side::Red : Side::Blue, kTurn[frame]);
}

}  // namespace

QImage drawStrip(double scale) {
  const QImage cell = drawCell(scale);
  const int size = static_cast<int>(std::lround(kTile * scale));
  QImage strip(size * kTileCount, size, QImage::Format_ARGB32);
  QPainter p(&strip);
  for (int tile = 0; tile < kTileCount; ++tile) {
    p.save();
    p.translate(tile * size, 0);
    p.drawImage(0, 0, cell);
    // Set before scaling, so it is in image pixels. Without it a lifted disc's shadow would spill
    // into the next tile.
    p.setClipRect(0, 0, size, size);
    p.scale(scale, scale);
    drawTile(p, tile);
    p.restore();
  }
  return strip;
}

}  // namespace art
