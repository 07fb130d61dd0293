#pragma once

#include <QImage>

namespace art {

constexpr int kTile = 40;

// The empty cell: green marble inside a sunken frame, 40 x 40 times scale.
QImage drawCell(double scale);

}  // namespace art
