#include "logo.h"

#include "marble.h"
#include "piece.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace art {

namespace {

constexpr int kWidth = 304;
constexpr int kHeight = 80;

void fillMarble(QImage& image, int scale) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A darker, larger-grained cut of the board's stone, so the name stands out.
      const QColor m = marbleAt((x + 0.5) / scale * 0.8 + 11, (y + 0.5) / scale * 0.8 + 5);
      image.setPixel(x, y, qRgb(m.red() * 7 / 10, m.green() * 7 / 10, m.blue() * 7 / 10));
    }
  }
}

QPainterPath namePath(const QString& family) {
  QFont font(family);
  font.setPixelSize(50);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, QStringLiteral("Morvane"));
  return path;
}

}  // namespace

QImage drawLogo(int scale, const QString& fontFamily) {
  QImage image(kWidth * scale, kHeight * scale, QImage::Format_ARGB32);
  fillMarble(image, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);

  drawDisc(p, {36, 28}, 17, Side::Blue, Side::Red, {});
  drawDisc(p, {60, 52}, 17, Side::Red, Side::Blue, {std::numbers::pi * 0.3, 0.6});

  QPainterPath name = namePath(fontFamily);
  const QRectF box = name.boundingRect();
  name.translate(190 - box.center().x(), 40 - box.center().y());

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(name.translated(2.5, 2.5));
  QLinearGradient gold(0, 40 - box.height() / 2, 0, 40 + box.height() / 2);
  gold.setColorAt(0.0, QColor(255, 246, 206));
  gold.setColorAt(0.5, QColor(238, 196, 92));
  gold.setColorAt(1.0, QColor(170, 110, 30));
  p.setPen(QPen(QColor(40, 24, 6), 1.4));
  p.setBrush(gold);
  p.drawPath(name);
  p.end();
  return image;
}

}  // namespace art
