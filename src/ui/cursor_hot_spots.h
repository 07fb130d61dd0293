// Where each board cursor points: the tip of the index finger, the jump hand one pixel lower. In
// logical pixels, so the same for the 32 x 32 picture and the @2x one. The art tool draws the
// pictures around these points and the window loads them with these points: one source for both.
#pragma once

#include <array>

namespace morvane {

struct CursorHotSpot {
  const char* name;  // the picture's file name in resources/cursors, without ".png"
  int x;
  int y;
};

// In the order of the cursor table's entries crPoint to crJump.
inline constexpr std::array<CursorHotSpot, 4> kCursorHotSpots{{
    {"poin", 5, 3},
    {"plus", 5, 3},
    {"stop", 5, 3},
    {"jump", 5, 4},
}};

}  // namespace morvane
