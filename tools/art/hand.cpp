/*
 * Builds the cursor shapes as filled paths in 32-unit grid coordinates and turns them into
 * hard-edged images of black, white and transparent pixels. Each group becomes a pixel mask and a
 * shrunken copy of that mask; what the shrinking removes turns black, the rest white. Layers are
 * painted in list order, so a thumb has to follow its hand to cover it.
 */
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

// Winding fill keeps overlaps solid. Under the default odd-even rule the area shared by two parts,
// such as index finger and palm between y 16 and 19, would become a hole.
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
std::vector<bool> mask(const QPainterPath& path, double scale) {
  const int size = static_cast<int>(std::lround(kGrid * scale));
  std::vector<bool> inside(size * size, false);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Pixel centres are mapped back to grid units: at scale 2, pixel 0 samples 0.25 and pixel 1
      // samples 0.75.
      inside[y * size + x] = path.contains(QPointF((x + 0.5) / scale, (y + 0.5) / scale));
    }
  }
  return inside;
}

// Keeps the pixels that lie at least `scale` pixels inside the shape.
std::vector<bool> erode(const std::vector<bool>& in, double scale) {
  // Must equal the size used in mask, so callers pass both functions the same scale.
  const int size = static_cast<int>(std::lround(kGrid * scale));
  // The neighbourhood is a disc of radius scale. At scale 1 it holds the four direct neighbours;
  // at 1.5 reach is still 1, but the diagonals count too, since 2 <= 2.25.
  const int reach = static_cast<int>(std::floor(scale));
  std::vector<bool> out(in.size(), false);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!in[y * size + x]) continue;
      bool keep = true;
      for (int dy = -reach; dy <= reach && keep; ++dy) {
        for (int dx = -reach; dx <= reach && keep; ++dx) {
          if (dx * dx + dy * dy > scale * scale) continue;
          const int nx = x + dx, ny = y + dy;
          // Beyond the image counts as outside the shape, so the plus sign, which touches x 32,
          // still gets a black edge there.
          keep = nx >= 0 && ny >= 0 && nx < size && ny < size && in[ny * size + nx];
        }
      }
      out[y * size + x] = keep;
    }
  }
  return out;
}

}  // namespace

QPainterPath thumbAt(double cx, double cy, double length, double width, double angle) {
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), width / 2, width / 2);
  QTransform place;
  // The last call acts first on the points: the thumb is turned about its own centre and only then
  // moved to (cx, cy).
  place.translate(cx, cy);
  place.rotate(angle);
  return place.map(thumb);
}

// dy lowers the whole hand in grid units; the thumb needs the same dy to stay attached.
LineArt pointingHand(double dy) {
  // Curled fingers are their own groups, so lines part them above the palm.
  const QPainterPath index = roundRect(3, 3, 8, 19, 2.5);
  const QPainterPath palm = roundRect(3, 16, 19, 26, 3);
  const QPainterPath middle = roundRect(7, 10, 12, 19, 2.4);
  const QPainterPath ring = roundRect(11, 11, 16, 19, 2.4);
  const QPainterPath little = roundRect(15, 12.5, 19, 19, 2);
  const QPainterPath cuff = roundRect(5, 25, 17, 30, 1);
  LineArt art;
  art.groups = {translated(unite({index, palm}), dy), translated(middle, dy), translated(ring, dy),
                translated(little, dy), translated(cuff, dy)};
  return art;
}

LineArt pointingThumb(double dy) {
  LineArt art;
  art.groups = {translated(thumbAt(5.0, 19.6, 8.4, 4.6, 32), dy)};
  return art;
}

LineArt openHand() {
  const QPainterPath index = roundRect(3, 3, 8, 17, 2.5);
  const QPainterPath middle = roundRect(7, 1, 12, 17, 2.5);
  const QPainterPath ring = roundRect(11, 2, 16, 17, 2.5);
  const QPainterPath little = roundRect(15, 5, 19.5, 17, 2.2);
  // The palm starts at y 13 while the fingers reach down to 17, so each edge falls inside the
  // other's white area and vanishes. The lines between the fingers therefore end at the palm.
  const QPainterPath palm = roundRect(3, 13, 19.5, 26, 3.5);
  const QPainterPath cuff = roundRect(5, 25, 17.5, 30, 1);
  LineArt art;
  art.groups = {unite({palm, index}), middle, ring, little, cuff};
  return art;
}

LineArt openThumb() {
  LineArt art;
  art.groups = {thumbAt(4.3, 18.8, 9.6, 4.6, 55)};
  return art;
}

LineArt plusSign() {
  LineArt art;
  art.groups = {unite({roundRect(23, 18, 28, 31, 0.5), roundRect(19, 22, 32, 27, 0.5)})};
  return art;
}

LineArt jumpArrow() {
  // An arc that leaves the hand, rises and comes down to the right.
  const QPointF end(27.5, 25);
  QPainterPath arc;
  arc.moveTo(20.5, 31);
  // The last control point lies 3.5 left of and 3.5 above the end, so the arc arrives at 45
  // degrees, matching the head.
  arc.cubicTo(20.5, 23, 24, 21.5, end.x(), end.y());
  QPainterPathStroker stroker;
  stroker.setWidth(4);
  stroker.setCapStyle(Qt::FlatCap);
  // The head points along the arc's last direction, down and to the right.
  const QPointF along(0.7071, 0.7071), across(-0.7071, 0.7071);
  QPainterPath head;
  head.moveTo(end + 4.6 * along);
  head.lineTo(end + 4.4 * across);
  head.lineTo(end - 4.4 * across);
  head.closeSubpath();
  LineArt art;
  art.groups = {unite({stroker.createStroke(arc), head}).simplified()};
  return art;
}

QImage rasterise(const std::vector<LineArt>& layers, double scale) {
  const int size = static_cast<int>(std::lround(kGrid * scale));
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(kClear);
  for (const LineArt& art : layers) {
    std::vector<bool> outer(size * size, false), inner(size * size, false);
    for (const QPainterPath& group : art.groups) {
      const std::vector<bool> m = mask(group, scale);
      const std::vector<bool> e = erode(m, scale);
      for (int i = 0; i < size * size; ++i) {
        outer[i] = outer[i] || m[i];
        // White in any one group wins over another group's edge. At scale 1, pixel column 11 is
        // the last of the middle finger and the first of the ring finger; both shrunken masks lack
        // it, so it stays black.
        inner[i] = inner[i] || e[i];
      }
    }
    for (int i = 0; i < size * size; ++i) {
      // Pixels outside this layer are left alone, which keeps earlier layers visible around it.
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
