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
  GameOver,           // the side to move is stuck; the game waits for NewGame
};

enum class PlayMode : std::uint8_t {
  AgainstComputer,  // Red is the person, the computer plays Blue
  TwoPlayers,
};

// A reader speaks the change of the focused cell's state itself only after Space.
enum class InputFrom : std::uint8_t { Pointer, SpaceKey, OtherKey };

// What the end of a game needs: its final position, its level and its mode.
struct FinishedGame {
  BoardCells board{};
  int level = 0;
  PlayMode mode = PlayMode::AgainstComputer;
};

}  // namespace morvane
