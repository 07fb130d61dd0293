#pragma once

#include <QImage>

namespace art {

// Reduces an opaque picture to an 8-bit palette of at most maxColours
// entries: median cut, then a few rounds of k-means. No dithering, so equal
// pixels stay equal (every tile keeps exactly the same background).
QImage toIndexed(const QImage& image, int maxColours = 256);

// A two-colour cursor with transparency, stored as an 8-bit palette image.
QImage toIndexedCursor(const QImage& image);

}  // namespace art
