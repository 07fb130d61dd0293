// The keys of the board: the arrows move the keyboard cursor, Space and Return click its cell,
// Escape drops the selection, each handed to the turn sequence as the mouse's are.
#pragma once

namespace morvane {

class BoardAnnouncements;
class BoardView;
class TurnSequence;

class KeyInput {
 public:
  KeyInput(TurnSequence& turns, BoardView& board, BoardAnnouncements& announcements);

  // Space and Return.
  void KeyActivate();
  void KeyEscape();
  void KeyArrow(int rows, int cols);

 private:
  bool SaidWhyNot();

  TurnSequence& turns_;
  BoardView& board_;
  BoardAnnouncements& announcements_;
};

}  // namespace morvane
