#include "piece.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {

namespace {

struct Palette {
  QColor light, base, dark, rim;
};

Palette paletteOf(Side side) {
  if (side == Side::Red) {
    return {QColor(255, 150, 130), QColor(214, 38, 36), QColor(128, 12, 16), QColor(70, 4, 8)};
  }
  return {QColor(150, 196, 255), QColor(40, 96, 222), QColor(16, 40, 130), QColor(6, 16, 64)};
}

constexpr double kThickness = 0.4;  // disc thickness as a share of its radius

// The side of one layer of the disc, swept between two face positions.
QPainterPath layer(double cx, double yTop, double yBottom, double a, double b) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addRect(QRectF(cx - a, yTop, 2 * a, yBottom - yTop));
  if (b > 0.01) {
    path.addEllipse(QPointF(cx, yTop), a, b);
    path.addEllipse(QPointF(cx, yBottom), a, b);
  }
  return path;
}

void fillLayer(QPainter& p, const QPainterPath& path, double cx, double a, const Palette& pal) {
  QLinearGradient g(cx - a, 0, cx + a, 0);
  g.setColorAt(0.0, pal.dark);
  g.setColorAt(0.3, pal.base);
  g.setColorAt(0.45, pal.light);
  g.setColorAt(0.75, pal.base);
  g.setColorAt(1.0, pal.dark);
  p.fillPath(path, g);
}

// A face seen straight on is a circle; tilted, the same picture squeezed vertically.
// The face is flat with a bevelled edge, so the piece reads as a disc, not a ball.
void drawFace(QPainter& p, QPointF c, double a, double squeeze, const Palette& pal) {
  if (squeeze < 0.02) return;
  p.save();
  p.translate(c);
  p.scale(1.0, squeeze);
  const double r = a;
  p.setPen(Qt::NoPen);
  p.setBrush(pal.rim);
  p.drawEllipse(QPointF(0, 0), r, r);
  // The bevel: lit at the upper left, in shade at the lower right.
  QLinearGradient bevel(QPointF(-0.7 * r, -0.7 * r), QPointF(0.7 * r, 0.7 * r));
  bevel.setColorAt(0.0, pal.light);
  bevel.setColorAt(0.45, pal.base);
  bevel.setColorAt(1.0, pal.dark);
  p.setBrush(bevel);
  p.drawEllipse(QPointF(0, 0), r * 0.93, r * 0.93);
  QLinearGradient face(QPointF(-0.6 * r, -0.6 * r), QPointF(0.6 * r, 0.6 * r));
  face.setColorAt(0.0, pal.base.lighter(118));
  face.setColorAt(1.0, pal.base.darker(112));
  p.setBrush(face);
  p.drawEllipse(QPointF(0, 0), r * 0.74, r * 0.74);
  // A faint groove where the face meets the bevel.
  QLinearGradient groove(QPointF(-0.7 * r, -0.7 * r), QPointF(0.7 * r, 0.7 * r));
  groove.setColorAt(0.0, pal.dark);
  groove.setColorAt(1.0, pal.light);
  p.setPen(QPen(QBrush(groove), r * 0.05));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), r * 0.74, r * 0.74);
  p.setPen(Qt::NoPen);
  QRadialGradient shine(QPointF(-0.3 * r, -0.36 * r), 0.5 * r);
  shine.setColorAt(0.0, QColor(255, 255, 255, 90));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  p.drawEllipse(QPointF(-0.3 * r, -0.36 * r), 0.5 * r, 0.5 * r);
  p.restore();
}

void drawShadow(QPainter& p, QPointF c, double a, double b, double lift) {
  const QPointF at = c + QPointF(1.2 + 3.0 * lift, 1.8 + 3.0 * lift);
  const double spread = 1.5 + 2.0 * lift;
  p.save();
  p.translate(at);
  p.scale(1.0, (b + spread) / (a + spread));
  QRadialGradient g(QPointF(0, 0), a + spread);
  const int alpha = int(150 - 60 * lift);
  g.setColorAt(0.0, QColor(0, 0, 0, alpha));
  g.setColorAt(a / (a + spread) * 0.85, QColor(0, 0, 0, alpha));
  g.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), a + spread, a + spread);
  p.restore();
}

void drawHollow(QPainter& p, QPointF c, double radius, const Palette& pal) {
  const double r = radius * 0.42;
  p.save();
  p.setPen(Qt::NoPen);
  // Lit from the top left, a hollow is dark at its upper rim and bright at its lower one.
  QLinearGradient bowl(c + QPointF(-r, -r), c + QPointF(r, r));
  bowl.setColorAt(0.0, pal.rim);
  bowl.setColorAt(0.45, pal.dark);
  bowl.setColorAt(1.0, pal.base);
  p.setBrush(bowl);
  p.drawEllipse(c, r, r);
  QLinearGradient lip(c + QPointF(-r, -r), c + QPointF(r, r));
  lip.setColorAt(0.0, QColor(0, 0, 0, 0));
  lip.setColorAt(0.6, QColor(255, 255, 255, 0));
  lip.setColorAt(1.0, QColor(255, 255, 255, 170));
  QPen pen(QBrush(lip), radius * 0.09);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.restore();
}

}  // namespace

void drawDisc(QPainter& p, QPointF centre, double radius, Side front, Side back, Pose pose) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double a = radius * (1.0 + 0.06 * pose.lift);
  const double cosT = std::cos(pose.tilt);
  const double sinT = std::sin(pose.tilt);
  const double b = a * std::abs(cosT);
  const double half = a * kThickness / 2 * sinT;
  const double cx = centre.x(), cy = centre.y() - 2.0 * pose.lift;
  const Palette frontPal = paletteOf(front), backPal = paletteOf(back);

  drawShadow(p, {cx, centre.y()}, a, b + half, pose.lift);

  // The front face sits above the middle of the disc, the back face below it.
  const QPainterPath frontLayer = layer(cx, cy - half, cy, a, b);
  const QPainterPath backLayer = layer(cx, cy, cy + half, a, b);
  p.setPen(Qt::NoPen);
  if (cosT >= 0) {
    fillLayer(p, backLayer, cx, a, backPal);
    fillLayer(p, frontLayer, cx, a, frontPal);
    drawFace(p, {cx, cy - half}, a, std::abs(cosT), frontPal);
  } else {
    fillLayer(p, frontLayer, cx, a, frontPal);
    fillLayer(p, backLayer, cx, a, backPal);
    drawFace(p, {cx, cy + half}, a, std::abs(cosT), backPal);
  }
  p.restore();
}

void drawPiece(QPainter& p, QPointF centre, double radius, Side side, bool hollow) {
  const Side other = side == Side::Red ? Side::Blue : Side::Red;
  drawDisc(p, centre, radius, side, other, {});
  if (hollow) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawHollow(p, centre, radius, paletteOf(side));
    p.restore();
  }
}

}  // namespace art
