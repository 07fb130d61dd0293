// The text form of a position: 49 cells ('.', 'r', 'b'), a space, the side to move ('r' or 'b').
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board.h"

namespace morvane {

struct Position {
  BoardCells board{};
  int side = kRed;
};

// On failure returns nothing and says what is wrong in `error`.
std::optional<Position> ParsePosition(std::string_view text, std::string& error);
std::string FormatPosition(const Position& position);

}  // namespace morvane
