// Counting pieces, and the moves that take the other side's last ones: the case that ends a game
// inside the tree and that a search's shortcuts must not miss.
#pragma once

#include <algorithm>

#include "game/moves.h"
#include "game/position_text.h"
#include "game/rules.h"

namespace morvane::test {

inline int Count(const BoardCells& board, int piece) {
  return static_cast<int>(std::count(board.begin(), board.end(), piece));
}

inline bool SomeMoveTakesTheLastPieces(const Position& position) {
  for (const Move& move : LegalMoves(position.board, position.side)) {
    BoardCells after = position.board;
    MakeMove(after, position.side, move.from, move.to);
    if (Count(after, OtherSide(position.side)) == 0) return true;
  }
  return false;
}

}  // namespace morvane::test
