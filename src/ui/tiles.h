// Which tile of the sprite strip shows a cell, and the frames of a turning piece.
#pragma once

#include <cstdint>

#include "animation.h"
#include "game/board.h"

namespace morvane {

constexpr int kTileSize = 40;

constexpr int TileOfCell(std::uint8_t value, bool selected) {
  if (value == kEmpty) return 0;
  return (selected ? 3 : 1) + (value == kRed ? 1 : 0);
}

// Frames 1 to 5 come at AnimStep 4 to 8: tiles 5 to 9 for a Red mover, 10 to 14 for a Blue one.
constexpr int FrameTile(std::uint8_t mover, int animStep) {
  return (mover == kRed ? 5 : 10) + animStep - kAnimFirstFrame;
}

}  // namespace morvane
