#include "random_play.h"

#include <utility>

#include "game_state.h"
#include "moves.h"
#include "rules.h"

namespace morvane {

std::uint64_t SeededRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Position RandomGame(std::uint64_t seed, int plies) {
  SeededRandom random(seed);
  GameState state;
  SetInitialPosition(state);
  Position position{state.Board, kRed};
  for (int ply = 0; ply < plies; ++ply) {
    const auto moves = LegalMoves(position.board, position.side);
    if (moves.empty()) break;
    const Move move = moves[random.Below(static_cast<int>(moves.size()))];
    MakeMove(position.board, position.side, move.from, move.to);
    position.side = OtherSide(position.side);
  }
  return position;
}

Position RandomFill(std::uint64_t seed, int empties) {
  SeededRandom random(seed);
  Position position;
  int cells[kCells];
  for (int i = 0; i < kCells; ++i) cells[i] = i;
  for (int i = kCells - 1; i > 0; --i) std::swap(cells[i], cells[random.Below(i + 1)]);
  const int redShare = 10 + random.Below(81);
  for (int i = 0; i < kCells; ++i) {
    const int cell = cells[i];
    if (i < empties) {
      position.board[cell] = kEmpty;
    } else {
      position.board[cell] = random.Below(100) < redShare ? kRed : kBlue;
    }
  }
  position.side = random.Below(2) == 0 ? kRed : kBlue;
  return position;
}

}  // namespace morvane
