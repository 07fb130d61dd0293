/*
 * Paints the logo in a 304 x 80 coordinate space that is scaled to the image size. The marble is
 * written pixel by pixel before a painter is opened on the image; the name and the row of discs
 * then go on top through the scaled painter.
 */
#include "logo.h"

#include "marble.h"
#include "piece.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include <numbers>

namespace art {

namespace {

constexpr int kWidth = 304;
constexpr int kHeight = 80;

void fillMarble(QImage& image, double scale) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A darker, larger-grained cut of the board's stone, so the name stands out.
      const QColor m = marbleAt((x + 0.5) / scale * 0.8 + 11, (y + 0.5) / scale * 0.8 + 5);
      image.setPixel(x, y, qRgb(m.red() * 7 / 10, m.green() * 7 / 10, m.blue() * 7 / 10));
    }
  }
}

// The text starts with its baseline at the origin, so the caller has to measure the path and move
// it into place.
QPainterPath namePath(const QString& family) {
  QFont font(family);
  font.setPixelSize(46);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, QStringLiteral("Morvane"));
  return path;
}

void drawName(QPainter& p, const QString& family) {
  QPainterPath name = namePath(family);
  const QRectF box = name.boundingRect();
  // Centres the outline's box on (152, 29), whatever the font's metrics are.
  name.translate(kWidth / 2.0 - box.center().x(), 29 - box.center().y());
  const QRectF at = name.boundingRect();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawPath(name.translated(2, 2.5));
  // The gradient uses absolute coordinates, so it needs the box measured after the move; the
  // earlier one would put the colours at the wrong height.
  QLinearGradient gold(0, at.top(), 0, at.bottom());
  gold.setColorAt(0.0, QColor(255, 248, 214));
  gold.setColorAt(0.45, QColor(240, 200, 98));
  gold.setColorAt(1.0, QColor(168, 108, 28));
  p.setPen(QPen(QColor(46, 28, 6), 1.2));
  p.setBrush(gold);
  p.drawPath(name);
}

// Below the name a row of pieces turns over from blue to red, as a capture does on the board.
void drawTurningRow(QPainter& p) {
  constexpr double pi = std::numbers::pi;
  const Pose poses[] = {{0, 0},          {0, 0},  {pi * 0.3, 0.6}, {pi * 0.5, 1.0},
                        {pi * 0.7, 0.6}, {pi, 0}, {pi, 0}};
  constexpr double spacing = 30, radius = 9.5, y = 63.5;
  // Three spacings left of the middle: the seven centres run from 62 to 242, with the edge-on disc
  // at 152.
  const double first = kWidth / 2.0 - spacing * 3;
  for (int i = 0; i < 7; ++i) {
    drawDisc(p, {first + spacing * i, y}, radius, Side::Blue, Side::Red, poses[i]);
  }
}

}  // namespace

QImage drawLogo(double scale, const QString& fontFamily) {
  QImage image(static_cast<int>(std::lround(kWidth * scale)),
               static_cast<int>(std::lround(kHeight * scale)), QImage::Format_ARGB32);
  fillMarble(image, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  drawName(p, fontFamily);
  drawTurningRow(p);
  p.end();
  return image;
}

}  // namespace art
