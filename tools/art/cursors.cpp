#include "cursors.h"

#include <array>

#include "hand.h"
#include "ui/cursor_hot_spots.h"

namespace art {

std::vector<CursorPicture> drawCursors(double scale) {
  // The pointing hand's finger tip is the plain hot spot; the jump hand is drawn lowered by as
  // much as its hot spot is.
  const auto& spots = morvane::kCursorHotSpots;
  const double jumpDrop = spots[3].y - spots[0].y;
  const std::array<QImage, spots.size()> pictures = {
      rasterise({pointingHand(0), pointingThumb(0)}, scale),
      rasterise({pointingHand(0), pointingThumb(0), plusSign()}, scale),
      rasterise({openHand(), openThumb()}, scale),
      rasterise({pointingHand(jumpDrop), pointingThumb(jumpDrop), jumpArrow()}, scale),
  };
  std::vector<CursorPicture> cursors;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const QString name = QString::fromLatin1(spots[i].name);
    cursors.push_back({name, pictures[i], QPoint(spots[i].x, spots[i].y) * scale});
  }
  return cursors;
}

}  // namespace art
