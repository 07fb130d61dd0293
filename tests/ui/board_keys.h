// Window tests: keys as the window system delivers them, to whatever widget has the focus.
#pragma once

#include <QTest>
#include <QWindow>

#include "common/form_parts.h"
#include "game/board.h"
#include "ui/board_view.h"
#include "ui/main_form.h"

namespace morvane::test {

inline void Key(TFormMain& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(form.windowHandle(), key, modifiers);
}

// Walks the keyboard cursor to `cell` with the arrow keys.
inline void KeyTo(TFormMain& form, int cell) {
  BoardView& board = *Parts(form).BoardWidget();
  for (int step = 0; step < 2 * kSize && board.KeyCell() != cell; ++step) {
    const int here = board.KeyCell();
    if (RowOf(here) < RowOf(cell))
      Key(form, Qt::Key_Down);
    else if (RowOf(here) > RowOf(cell))
      Key(form, Qt::Key_Up);
    else if (ColOf(here) < ColOf(cell))
      Key(form, Qt::Key_Right);
    else
      Key(form, Qt::Key_Left);
  }
}

// Walks there and presses Space: a left click on the cell, from the keyboard.
inline void KeyClick(TFormMain& form, int cell) {
  KeyTo(form, cell);
  Key(form, Qt::Key_Space);
}

}  // namespace morvane::test
