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
  const double turbulence = fractalNoise(x / 14.0, y / 14.0, 5, 7);
  const double cloud = fractalNoise(x / 9.0 + 40, y / 9.0, 4, 19);
  // Veins run diagonally and wander with the turbulence.
  const double phase = (x * 0.09 + y * 0.05) + turbulence * 5.5;
  const double vein = std::pow(1.0 - std::abs(std::sin(phase)), 10.0);
  const double fine = std::pow(1.0 - std::abs(std::sin(phase * 2.7 + cloud * 4)), 24.0);

  double r = mix(38, 62, cloud), g = mix(92, 124, cloud), b = mix(58, 80, cloud);
  r = mix(r, 150, vein * 0.55);
  g = mix(g, 196, vein * 0.55);
  b = mix(b, 160, vein * 0.55);
  r = mix(r, 24, fine * 0.35);
  g = mix(g, 62, fine * 0.35);
  b = mix(b, 40, fine * 0.35);
  auto clamp = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  return QColor(clamp(r), clamp(g), clamp(b));
}

}  // namespace art
