#include "hand.h"

#include <QPainter>

#include <cmath>

namespace art {

namespace {

constexpr int kGrid = 32;
constexpr QRgb kClear = 0x00000000;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

QPainterPath roundRect(double x0, double y0, double x1, double y1, double r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
  return path;
}

QPainterPath unite(std::initializer_list<QPainterPath> parts) {
  QPainterPath all;
  all.setFillRule(Qt::WindingFill);
  for (const QPainterPath& part : parts) all.addPath(part);
  return all;
}

QPainterPath translated(QPainterPath path, double dy) {
  return path.translated(0, dy);
}

// Aliased fill: a pixel belongs to the shape when its centre does.
std::vector<bool> mask(const QPainterPath& path, int scale) {
  const int size = kGrid * scale;
  std::vector<bool> inside(size * size, false);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      inside[y * size + x] = path.contains(QPointF((x + 0.5) / scale, (y + 0.5) / scale));
    }
  }
  return inside;
}

// Keeps the pixels that lie at least `scale` pixels inside the shape.
std::vector<bool> erode(const std::vector<bool>& in, int scale) {
  const int size = kGrid * scale;
  std::vector<bool> out(in.size(), false);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!in[y * size + x]) continue;
      bool keep = true;
      for (int dy = -scale; dy <= scale && keep; ++dy) {
        for (int dx = -scale; dx <= scale && keep; ++dx) {
          if (dx * dx + dy * dy > scale * scale) continue;
          const int nx = x + dx, ny = y + dy;
          keep = nx >= 0 && ny >= 0 && nx < size && ny < size && in[ny * size + nx];
        }
      }
      out[y * size + x] = keep;
    }
  }
  return out;
}

}  // namespace

LineArt pointingHand(double dy) {
  const QPainterPath index = roundRect(3, 3, 8, 17, 2.5);
  const QPainterPath palm =
      unite({roundRect(3, 13, 17.5, 26, 3.5), roundRect(0.5, 13.5, 5, 21, 2.2)});
  const QPainterPath middle = roundRect(7, 10, 11.5, 17, 2.2);
  const QPainterPath ring = roundRect(10.5, 11, 14.8, 17.5, 2.1);
  const QPainterPath little = roundRect(13.8, 12.5, 17.5, 18.5, 1.8);
  const QPainterPath cuff = roundRect(4.5, 25, 16.5, 30, 1);
  LineArt art;
  art.groups = {translated(unite({index, palm}), dy), translated(middle, dy), translated(ring, dy),
                translated(little, dy), translated(cuff, dy)};
  QPainterPath details;
  details.moveTo(1.5, 17.5);
  details.lineTo(4.5, 17.5);
  art.details = translated(details, dy);
  return art;
}

LineArt openHand() {
  const QPainterPath index = roundRect(3, 3, 8, 15, 2.5);
  const QPainterPath middle = roundRect(7.5, 1, 12.5, 15, 2.5);
  const QPainterPath ring = roundRect(12, 2, 17, 15, 2.5);
  const QPainterPath little = roundRect(16.5, 5, 20.5, 16, 2);
  const QPainterPath palm = roundRect(3, 12, 20.5, 26, 4);
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-2.2, -6, 4.4, 12), 2.2, 2.2);
  QTransform turn;
  turn.translate(3.0, 17.5);
  turn.rotate(-35);
  const QPainterPath cuff = roundRect(5, 25, 18.5, 30, 1);
  LineArt art;
  art.groups = {unite({palm, index}), middle, ring, little, turn.map(thumb), cuff};
  return art;
}

LineArt plusSign() {
  LineArt art;
  art.groups = {unite({roundRect(23, 18, 28, 31, 0.5), roundRect(19, 22, 32, 27, 0.5)})};
  return art;
}

LineArt jumpArrow() {
  // An arc that leaves the hand, rises and comes down to the right.
  QPainterPath arc;
  arc.moveTo(17, 30.5);
  arc.cubicTo(18, 20, 27, 18, 28.5, 25);
  QPainterPathStroker stroker;
  stroker.setWidth(4);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath head;
  head.moveTo(24.5, 24);
  head.lineTo(32, 24);
  head.lineTo(28.5, 31);
  head.closeSubpath();
  LineArt art;
  art.groups = {unite({stroker.createStroke(arc), head}).simplified()};
  return art;
}

QImage rasterise(const std::vector<LineArt>& layers, int scale) {
  const int size = kGrid * scale;
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(kClear);
  for (const LineArt& art : layers) {
    std::vector<bool> outer(size * size, false), inner(size * size, false);
    for (const QPainterPath& group : art.groups) {
      const std::vector<bool> m = mask(group, scale);
      const std::vector<bool> e = erode(m, scale);
      for (int i = 0; i < size * size; ++i) {
        outer[i] = outer[i] || m[i];
        inner[i] = inner[i] || e[i];
      }
    }
    for (int i = 0; i < size * size; ++i) {
      if (outer[i]) image.setPixel(i % size, i / size, inner[i] ? kWhite : kBlack);
    }
    if (!art.details.isEmpty()) {
      QImage lines(size, size, QImage::Format_ARGB32);
      lines.fill(kClear);
      QPainter p(&lines);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.scale(scale, scale);
      p.setPen(QPen(QColor(kBlack), 1.0, Qt::SolidLine, Qt::FlatCap));
      p.drawPath(art.details);
      p.end();
      for (int i = 0; i < size * size; ++i) {
        if (outer[i] && qAlpha(lines.pixel(i % size, i / size)) > 0) {
          image.setPixel(i % size, i / size, kBlack);
        }
      }
    }
  }
  return image;
}

}  // namespace art
