// The values a search gives besides a plain difference of counts, shared by both searches.
#pragma once

namespace morvane {

// A move is worth the mover's pieces minus the other side's once it is made, -49 to 49, or, deeper
// in the tree, minus what the other side's best answer is worth. Two values lie outside that range,
// and between them they decide every game that ends with empty cells left:
//
// - A node that found no move worth more than kNothing (the side to move has no move, or every
//   move is worth kNothing) hands back kStuckScore, -kNothing: no real value is 127, so the caller
//   can tell "nothing found" apart from a value.
// - When that happens after a move, the other side is stuck and the game ends there: the move is
//   worth kStuckScore - oppLeft (104 to 126), above every difference of counts and the more the
//   fewer pieces the stuck side keeps. From kStuckNoWinPieces pieces kept on, the stuck side holds
//   about half of the board and its end is no win for the mover: the move is worth kNothing.
//
// These are the rules that define the computer's move; the fast search must keep them exactly.
constexpr int kNothing = -127;
constexpr int kStuckScore = 127;
constexpr int kStuckNoWinPieces = 24;

// What a move is worth to its mover, given the value of the position after it for the other side
// and the pieces that side keeps.
constexpr int MoveValue(int valueAfter, int oppLeft) {
  if (valueAfter != kNothing) return -valueAfter;
  return oppLeft >= kStuckNoWinPieces ? kNothing : kStuckScore - oppLeft;
}

}  // namespace morvane
