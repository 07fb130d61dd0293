// The keys of the board: the arrows move the keyboard cursor, Space and Return click its cell,
// Escape drops the selection, each handed to the turn sequence as the mouse's are. What is said
// of them, a refusal too, comes from the sequence's signals.
#pragma once

namespace morvane {

class BoardView;
class TurnSequence;

class KeyInput {
 public:
  KeyInput(TurnSequence& turns, BoardView& board);

  // Space (`space`) and Return.
  void KeyActivate(bool space);
  void KeyEscape();
  void KeyArrow(int rows, int cols);

 private:
  TurnSequence& turns_;
  BoardView& board_;
};

}  // namespace morvane
