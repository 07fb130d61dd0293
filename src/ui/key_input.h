// The keys of the board: the arrows move the keyboard cursor, Space and Return click its cell with
// the left button, Escape with the right one, through the pointer's own handlers.
#pragma once

namespace morvane {

class BoardAnnouncements;
class BoardView;
class PointerInput;

class KeyInput {
 public:
  KeyInput(PointerInput& pointer, BoardView& board, BoardAnnouncements& announcements);

  void KeyArrow(int rows, int cols);
  void KeyActivate();
  void KeyEscape();

 private:
  PointerInput& pointer_;
  BoardView& board_;
  BoardAnnouncements& announcements_;
};

}  // namespace morvane
