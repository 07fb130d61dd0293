#pragma once

#include <QPainter>
#include <QPointF>

namespace art {

enum class Side { Red, Blue };

// How a disc lies: tilt turns it about the horizontal axis (0 shows the front
// face, pi the back face); lift (0 to 1) raises it off the board.
struct Pose {
  double tilt = 0;
  double lift = 0;
};

// Draws a two-faced disc in 1x tile units (scale the painter for 2x).
void drawDisc(QPainter& p, QPointF centre, double radius, Side front, Side back, Pose pose);

// A piece resting on the board, optionally with the hollow that marks a selection.
void drawPiece(QPainter& p, QPointF centre, double radius, Side side, bool hollow);

}  // namespace art
