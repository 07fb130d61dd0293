// Cells, sides and cell indices of the 7 x 7 board.
#pragma once

#include <array>
#include <cstdint>

namespace morvane {

constexpr int kSize = 7;
constexpr int kCells = kSize * kSize;

constexpr std::uint8_t kEmpty = 0;
constexpr std::uint8_t kRed = 1;
constexpr std::uint8_t kBlue = 2;

// A cell index is a signed byte; -1 means no cell (the engine tool prints it as the byte 255).
constexpr std::int8_t kNoCell = -1;

using BoardCells = std::array<std::uint8_t, kCells>;

constexpr int RowOf(int cell) {
  return cell / kSize;
}
constexpr int ColOf(int cell) {
  return cell % kSize;
}
constexpr int CellIndex(int row, int col) {
  return row * kSize + col;
}
constexpr int OtherSide(int side) {
  return side ^ 3;
}

}  // namespace morvane
