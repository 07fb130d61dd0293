/*
 * Builds positions from a seed, either by playing random legal moves or by filling shuffled cells.
 * Each function starts its own generator, so the result depends on its arguments alone. The number
 * and order of draws are part of that result: adding or moving one changes the position a seed
 * gives.
 */
#include "random_play.h"

#include <array>
#include <utility>

#include "game_state.h"
#include "moves.h"
#include "rules.h"

namespace morvane {

std::uint64_t SeededRandom::Next() {
  // Only this sum is kept as state, wrapping at 64 bits; the mixing below shapes the output and is
  // not fed back.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Position RandomGame(std::uint64_t seed, int plies) {
  SeededRandom random(seed);
  Position position{StartingBoard(), kRed};
  for (int ply = 0; ply < plies; ++ply) {
    const auto moves = LegalMoves(position.board, position.side);
    // Below divides by its argument, so an empty list must end the game before the draw.
    if (moves.empty()) break;
    const Move move = moves[random.Below(static_cast<int>(moves.size()))];
    MakeMove(position.board, position.side, move.from, move.to);
    position.side = OtherSide(position.side);
  }
  return position;
}

namespace {

// The cells in an order drawn from `random`.
std::array<int, kCells> Shuffled(SeededRandom& random) {
  std::array<int, kCells> cells;
  for (int i = 0; i < kCells; ++i) cells[i] = i;
  // Fisher-Yates from the top: the draw includes i itself, so a cell may stay where it is.
  for (int i = kCells - 1; i > 0; --i) std::swap(cells[i], cells[random.Below(i + 1)]);
  return cells;
}

}  // namespace

Position RandomFill(std::uint64_t seed, int empties) {
  SeededRandom random(seed);
  Position position;
  const std::array<int, kCells> cells = Shuffled(random);
  // A percentage from 10 to 90; at 10, the draws 0 to 9 of 100 give Red.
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

Position RandomFillWithCounts(std::uint64_t seed, int empties, int oppPieces) {
  SeededRandom random(seed);
  Position position;
  position.side = random.Below(2) == 0 ? kRed : kBlue;
  const std::array<int, kCells> cells = Shuffled(random);
  for (int i = 0; i < kCells; ++i) {
    std::uint8_t& cell = position.board[cells[i]];
    // With 5 empties and 10 opposing pieces, shuffled places 0 to 4 are empty, 5 to 14 the
    // opponent's and the other 34 the mover's.
    if (i < empties) {
      cell = kEmpty;
    } else if (i < empties + oppPieces) {
      cell = static_cast<std::uint8_t>(OtherSide(position.side));
    } else {
      cell = static_cast<std::uint8_t>(position.side);
    }
  }
  return position;
}

void ThinOut(Position& position, int side, int keep) {
  int seen = 0;
  for (auto& cell : position.board) {
    // `seen` goes up only on cells of `side`, as the first test short-circuits; with keep 2, the
    // third such piece is the first to change.
    if (cell != side || seen++ < keep) continue;
    cell = static_cast<std::uint8_t>(OtherSide(side));
  }
}

}  // namespace morvane
