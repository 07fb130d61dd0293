// The state that the window, the pointer, the animation and the worker hand to one another.
#pragma once

#include <atomic>
#include <cstdint>

#include "board.h"

namespace morvane {

// What a left click on the cell under the pointer would do.
enum HoverActionCode : std::uint8_t {
  haJump = 0,
  haClone = 1,
  haSelect = 2,
  haNone = 255,
};

struct GameState {
  BoardCells Board{};
  std::uint8_t Turn = kRed;
  HoverActionCode HoverAction = haNone;
  std::int8_t AnimStep = 0;
  std::int8_t Selected = kNoCell;
  std::int8_t FromCell = 0;
  std::int8_t ToCell = 0;
  std::uint8_t Level = 0;
  std::uint8_t ComputerDue = 0;
  // Raised by the GUI thread while the worker's search polls it.
  std::atomic<std::uint8_t> AbortSearch{0};
};

struct PieceCounts {
  int red = 0;
  int blue = 0;
};

// Red on 0 and 48, Blue on 6 and 42.
BoardCells StartingBoard();

// The initial position on Board, Red to move, nothing selected, no pending action.
void SetInitialPosition(GameState& state);

PieceCounts CountPieces(const BoardCells& board);

}  // namespace morvane
