// A position seen from the side to move: its pieces and the other side's.
#pragma once

#include "game/board.h"
#include "search/bitboard.h"

namespace morvane {

struct PositionBits {
  Bitboard own = 0;
  Bitboard opp = 0;
};

inline PositionBits ToBits(const BoardCells& board, int side) {
  PositionBits bits;
  for (int cell = 0; cell < kCells; ++cell) {
    if (board[cell] == side) {
      bits.own |= Bit(cell);
    } else if (board[cell] != kEmpty) {
      bits.opp |= Bit(cell);
    }
  }
  return bits;
}

}  // namespace morvane
