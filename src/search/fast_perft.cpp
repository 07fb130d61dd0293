/*
 * Counts the move sequences of a given length by recursion over two bitboards, swapping the sides
 * at each ply and counting the last ply in bulk instead of playing it.
 */
#include "search/fast_perft.h"

#include "search/bitboard.h"

namespace morvane {

namespace {

MORVANE_POPCNT_CLONES std::uint64_t CountMoves(Bitboard own, Bitboard opp) {
  const Bitboard empty = kAllCells & ~(own | opp);
  // Clones count once per destination, however many pieces adjoin it, but jumps once per source: a
  // lone piece with open space around it has 8 + 16 = 24 moves.
  std::uint64_t count = PopCount(Dilate(own) & empty);
  for (Bitboard s = own; s; s = WithoutLowest(s)) count += PopCount(kRing2[LowestCell(s)] & empty);
  return count;
}

MORVANE_POPCNT_CLONES std::uint64_t Perft(Bitboard own, Bitboard opp, int depth) {
  if (depth == 0) return 1;
  if (depth == 1) return CountMoves(own, opp);
  const Bitboard empty = kAllCells & ~(own | opp);
  const Bitboard near = Dilate(own) & empty;
  std::uint64_t total = 0;
  // A side with no move adds 0 here, as there is no pass.
  for (Bitboard dests = Dilate(Dilate(own)) & empty; dests; dests = WithoutLowest(dests)) {
    const int to = LowestCell(dests);
    const Bitboard captured = kAdjacent[to] & opp;
    const Bitboard grown = own | Bit(to) | captured;
    if (near & Bit(to)) total += Perft(opp ^ captured, grown, depth - 1);
    // The source is still set in `grown`, so the XOR clears it.
    for (Bitboard from = kRing2[to] & own; from; from = WithoutLowest(from))
      total += Perft(opp ^ captured, grown ^ Bit(LowestCell(from)), depth - 1);
  }
  return total;
}

}  // namespace

// The count is sure to fit only for `depth` 0 to kMaxPerftDepth.
std::uint64_t FastPerft(const BoardCells& board, int side, int depth) {
  const PositionBits bits = ToBits(board, side);
  return Perft(bits.own, bits.opp, depth);
}

}  // namespace morvane
