#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace art {

struct CursorPicture {
  QString name;    // file name without extension
  QImage image;    // two colours on a transparent ground
  QPoint hotSpot;  // in the image's own pixels
};

// The four board cursors at 32 x 32 times scale; hot spots scale with them.
std::vector<CursorPicture> drawCursors(double scale);

}  // namespace art
