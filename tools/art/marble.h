#pragma once

#include <QColor>

namespace art {

// Green marble at a point given in 1x tile pixels; resolution-free, so the
// 2x pictures show the same stone in finer detail.
QColor marbleAt(double x, double y);

}  // namespace art
