#include "cursors.h"

#include "hand.h"

namespace art {

std::vector<CursorPicture> drawCursors(int scale) {
  const QPoint tip(5, 3);
  return {
      {"poin", rasterise({pointingHand(0), pointingThumb(0)}, scale), tip * scale},
      {"plus", rasterise({pointingHand(0), pointingThumb(0), plusSign()}, scale), tip * scale},
      {"stop", rasterise({openHand(), openThumb()}, scale), tip * scale},
      {"jump", rasterise({pointingHand(1), pointingThumb(1), jumpArrow()}, scale),
       (tip + QPoint(0, 1)) * scale},
  };
}

}  // namespace art
