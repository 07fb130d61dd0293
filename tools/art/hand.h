#pragma once

#include <QImage>
#include <QPainterPath>

#include <vector>

namespace art {

// A two-colour outline drawing on a 32 x 32 grid. Each group is outlined on
// its own, so where two groups meet a black line separates them, while the
// parts inside one group melt together.
struct LineArt {
  std::vector<QPainterPath> groups;
  QPainterPath details;  // extra black strokes, one grid pixel wide
};

LineArt pointingHand(double dy);
LineArt pointingThumb(double dy);  // drawn over the pointing hand
LineArt openHand();
LineArt openThumb();  // drawn over the open hand, in front of its palm
LineArt plusSign();
LineArt jumpArrow();

// Black outline, white inside, transparent elsewhere; 32 x 32 times scale.
// Later pictures are drawn over earlier ones.
QImage rasterise(const std::vector<LineArt>& layers, double scale);

}  // namespace art
