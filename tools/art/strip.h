#pragma once

#include <QImage>

namespace art {

constexpr int kTileCount = 15;

// The 15 board tiles side by side, 600 x 40 times scale, full colour.
QImage drawStrip(double scale);

}  // namespace art
