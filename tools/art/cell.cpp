#include "cell.h"

#include "marble.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kFrame = 2.0;  // frame width in 1x pixels
constexpr int kSamples = 4;     // per axis, for smooth mitred corners
// Where in the stone the cell is cut: a patch with one vein across it.
constexpr double kStoneX = 148, kStoneY = 53;

struct Rgb {
  double r, g, b;
};

Rgb frameColour(double u, double v) {
  const double left = u, top = v, right = kTile - u, bottom = kTile - v;
  const double nearest = std::min({left, top, right, bottom});
  const double depth = nearest / kFrame;  // 0 at the outer edge, 1 at the marble
  const bool shadowSide = (nearest == left || nearest == top);
  // Top-left slopes face away from the light; that is what makes the cell read as sunken.
  if (shadowSide) {
    return depth < 0.5 ? Rgb{14, 34, 22} : Rgb{30, 58, 40};
  }
  return depth < 0.5 ? Rgb{150, 190, 158} : Rgb{104, 146, 114};
}

Rgb surfaceColour(double u, double v) {
  const QColor m = marbleAt(u + kStoneX, v + kStoneY);
  Rgb c{double(m.red()), double(m.green()), double(m.blue())};
  // The marble lies below the frame, so the frame casts a soft shadow onto it.
  const double shade = std::max(0.0, 1.0 - (std::min(u, v) - kFrame) / 3.0);
  const double k = 1.0 - 0.35 * shade;
  return {c.r * k, c.g * k, c.b * k};
}

}  // namespace

QImage drawCell(double scale) {
  const int size = static_cast<int>(std::lround(kTile * scale));
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double u = (x + (sx + 0.5) / kSamples) / scale;
          const double v = (y + (sy + 0.5) / kSamples) / scale;
          const double nearest = std::min({u, v, kTile - u, kTile - v});
          const Rgb c = nearest < kFrame ? frameColour(u, v) : surfaceColour(u, v);
          sum.r += c.r;
          sum.g += c.g;
          sum.b += c.b;
        }
      }
      constexpr double n = kSamples * kSamples;
      image.setPixel(x, y,
                     qRgb(int(std::lround(sum.r / n)), int(std::lround(sum.g / n)),
                          int(std::lround(sum.b / n))));
    }
  }
  return image;
}

}  // namespace art
