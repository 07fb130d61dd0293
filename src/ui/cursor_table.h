// The application's cursors by number: the platform's own shapes and the four of the board.
#pragma once

#include <QCursor>

namespace morvane {

constexpr int crHourGlass = -11;
constexpr int crArrow = -2;
constexpr int crPoint = 5;
constexpr int crPlus = 6;
constexpr int crStop = 7;
constexpr int crJump = 8;

// Loads the four board cursors from the resources into entries crPoint to crJump.
void LoadBoardCursors();

// The cursor at `index`; an entry never loaded gives the arrow.
QCursor CursorAt(int index);

}  // namespace morvane
