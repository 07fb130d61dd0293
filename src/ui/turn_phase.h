// The words of a turn's flow: where a turn stands, who plays Blue, where an act came from, and
// what the end of a game hands to whoever ends it.
#pragma once

#include <cstdint>

#include "game/board.h"

namespace morvane {

// Where a turn stands. The game's bytes follow from it: ComputerDue is 1 from a person's move
// being placed until the computer's search starts (in two-player mode it stays 1), and AnimStep
// is kAnimIdle in every phase but the two that show a move.
enum class TurnPhase : std::uint8_t {
  PersonToMove,       // input is live
  PersonMoveShown,    // a person's move is on the board, the timer shows it
  ComputerToMove,     // the worker searches Blue's answer
  ComputerMoveShown,  // the timer shows the computer's answer
  NewGameDue,         // the search unwinds; its hand-back sets up the new game
  HintSearched,       // the worker searches the move the computer would make for the person
  GameOver,           // the side to move is stuck; the game waits for NewGame
};

enum class PlayMode : std::uint8_t {
  AgainstComputer,  // Red is the person, the computer plays Blue
  TwoPlayers,
};

// A reader speaks the change of the focused cell's state itself only after Space.
enum class InputFrom : std::uint8_t { Pointer, SpaceKey, OtherKey };

// What became of Undo, Redo or Hint.
enum class AidAnswer : std::uint8_t {
  Done,
  Busy,      // a move is shown or a search runs: nothing changed
  Nothing,   // nothing to take back or put back
  GameOver,  // no hint once the game is over
};

// What the end of a game needs: its final position, its level, its mode, and whether a turn was
// taken back or a hint shown in it, which keeps it from the champions table.
struct FinishedGame {
  BoardCells board{};
  int level = 0;
  PlayMode mode = PlayMode::AgainstComputer;
  bool tookBack = false;
  bool hinted = false;
};

}  // namespace morvane
