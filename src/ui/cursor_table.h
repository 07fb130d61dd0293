// The application's cursors by number: the platform's own shapes and the four of the board.
#pragma once

#include <QCursor>

#include "client_scale.h"

namespace morvane {

constexpr int crHourGlass = -11;
constexpr int crArrow = -2;
constexpr int crPoint = 5;
constexpr int crPlus = 6;
constexpr int crStop = 7;
constexpr int crJump = 8;

// The cursor at `index`: crPoint to crJump are the board's own, loaded from the resources by the
// first call that asks for one, as large as the board and pointing where the board's size puts
// their classic point; an index without an entry gives the arrow.
QCursor CursorAt(int index, ClientScale scale = {});

}  // namespace morvane
