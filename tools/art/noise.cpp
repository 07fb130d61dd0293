/*
 * Produces repeatable noise by hashing whole-number grid points to values and blending the four
 * corners around a point. Fractal noise sums several such fields, each finer and weaker than the
 * one before, and divides by the total weight.
 */
#include "noise.h"

#include <cmath>
#include <cstdint>

namespace art {

namespace {

// Hashes with unsigned arithmetic, where overflow wraps and negative coordinates are well defined.
// The low 24 bits become a value from 0 to 1.
double lattice(int x, int y, unsigned seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / double(0xffffff);
}

// Its slope is zero at 0 and 1, so neighbouring grid cells join without a visible crease.
double smooth(double t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

double valueNoise(double x, double y, unsigned seed) {
  // Floor, not truncation, keeps the fraction in range for negatives: -0.3 gives cell -1 and
  // fraction 0.7.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = smooth(x - x0);
  const double fy = smooth(y - y0);
  const double a = lattice(x0, y0, seed);
  const double b = lattice(x0 + 1, y0, seed);
  const double c = lattice(x0, y0 + 1, seed);
  const double d = lattice(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double fractalNoise(double x, double y, int octaves, unsigned seed) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * valueNoise(x, y, seed + i * 101);
    total += weight;
    weight *= 0.5;
    // A factor slightly off 2 keeps the grids of the octaves from lining up across the picture.
    x *= 2.03;
    y *= 2.03;
  }
  return sum / total;
}

}  // namespace art
