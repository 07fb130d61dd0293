#pragma once

namespace art {

// Smooth value noise in [0, 1]; the same seed always gives the same field.
double valueNoise(double x, double y, unsigned seed);

// Several octaves of value noise, normalised to [0, 1].
double fractalNoise(double x, double y, int octaves, unsigned seed);

}  // namespace art
