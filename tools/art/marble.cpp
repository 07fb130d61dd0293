#include "marble.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

double mix(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace

QColor marbleAt(double x, double y) {
  const double turbulence = fractalNoise(x / 16.0, y / 16.0, 5, 7);
  const double cloud = fractalNoise(x / 11.0 + 40, y / 11.0, 4, 19);
  const double grain = valueNoise(x * 0.9, y * 0.9, 31);
  // Veins run diagonally and wander with the turbulence: a broad soft band and
  // a thin bright thread inside it.
  const double phase = (x * 0.06 + y * 0.035) + turbulence * 4.0;
  const double band = std::pow(1.0 - std::abs(std::sin(phase)), 4.0);
  const double thread = std::pow(1.0 - std::abs(std::sin(phase * 1.0 + 0.15)), 40.0);

  double r = mix(30, 58, cloud), g = mix(84, 120, cloud), b = mix(52, 76, cloud);
  r = mix(r, 92, band * 0.45);
  g = mix(g, 150, band * 0.45);
  b = mix(b, 112, band * 0.45);
  r = mix(r, 188, thread * 0.5);
  g = mix(g, 226, thread * 0.5);
  b = mix(b, 196, thread * 0.5);
  const double speck = (grain - 0.5) * 8;
  auto clamp = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  return QColor(clamp(r + speck), clamp(g + speck), clamp(b + speck));
}

}  // namespace art
