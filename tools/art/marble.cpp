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
  const double turbulence = fractalNoise(x / 13.0, y / 13.0, 5, 7);
  const double cloud = fractalNoise(x / 10.0 + 40, y / 10.0, 4, 19);
  const double grain = valueNoise(x * 0.9, y * 0.9, 31);
  // Two systems of veins, each a long meandering line: mostly straight, bent by
  // the turbulence. The main one is a bright thread with a soft halo.
  const double main = x * 0.10 + y * 0.055 + turbulence * 2.6;
  const double cross = x * -0.045 + y * 0.11 + fractalNoise(x / 9.0, y / 9.0 + 70, 4, 43) * 2.4;
  const double halo = std::pow(1.0 - std::abs(std::sin(main)), 5.0);
  const double thread = std::pow(1.0 - std::abs(std::sin(main)), 60.0);
  const double hair = std::pow(1.0 - std::abs(std::sin(cross)), 90.0);

  double r = mix(26, 62, cloud), g = mix(78, 126, cloud), b = mix(48, 80, cloud);
  r = mix(r, 84, halo * 0.4);
  g = mix(g, 142, halo * 0.4);
  b = mix(b, 104, halo * 0.4);
  r = mix(r, 196, thread * 0.55);
  g = mix(g, 232, thread * 0.55);
  b = mix(b, 204, thread * 0.55);
  r = mix(r, 150, hair * 0.35);
  g = mix(g, 196, hair * 0.35);
  b = mix(b, 160, hair * 0.35);
  const double speck = (grain - 0.5) * 8;
  auto clamp = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  return QColor(clamp(r + speck), clamp(g + speck), clamp(b + speck));
}

}  // namespace art
