// The legal moves in scan order, and PlainPerft against a count written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "common/boards.h"
#include "game/moves.h"
#include "game/rules.h"

namespace morvane {
namespace {

using MoveSet = std::set<std::pair<int, int>>;  // (from, to), from -1 for a clone

MoveSet AsSet(const std::vector<Move>& moves) {
  MoveSet set;
  for (const Move& m : moves) set.insert({m.from, m.to});
  return set;
}

struct InitialMovesCase {
  int side;
  std::vector<int> clones;
  int source1;
  std::vector<int> jumps1;
  int source2;
  std::vector<int> jumps2;
};

TEST(LegalMoves, InitialPositionAsListed) {
  const InitialMovesCase cases[] = {
      {kRed, {1, 7, 8, 40, 41, 47}, 0, {2, 9, 14, 15, 16}, 48, {32, 33, 34, 39, 46}},
      {kBlue, {5, 12, 13, 35, 36, 43}, 6, {4, 11, 18, 19, 20}, 42, {28, 29, 30, 37, 44}},
  };
  const BoardCells board = test::InitialBoard();
  for (const InitialMovesCase& c : cases) {
    MoveSet expected;
    for (int to : c.clones) expected.insert({-1, to});
    for (int to : c.jumps1) expected.insert({c.source1, to});
    for (int to : c.jumps2) expected.insert({c.source2, to});
    ASSERT_EQ(expected.size(), 16u);
    const std::vector<Move> moves = LegalMoves(board, c.side);
    EXPECT_EQ(moves.size(), 16u) << "side " << c.side;
    EXPECT_EQ(AsSet(moves), expected) << "side " << c.side;

    // The same set from the single-move tests, over every pair of cells.
    MoveSet byRules;
    for (int to = 0; to < kCells; ++to) {
      if (CanClone(board, c.side, to)) byRules.insert({-1, to});
      for (int from = 0; from < kCells; ++from)
        if (IsJump(board, c.side, from, to)) byRules.insert({from, to});
    }
    EXPECT_EQ(byRules, expected) << "side " << c.side;
  }
}

// Chebyshev distance from rows and columns, independent of the code under test.
int TestDistance(int a, int b) {
  return std::max(std::abs(a / 7 - b / 7), std::abs(a % 7 - b % 7));
}

// The legal moves found piece by piece (not destination by destination), each clone
// destination once.
MoveSet MovesByPieces(const BoardCells& board, int side) {
  MoveSet moves;
  for (int from = 0; from < kCells; ++from) {
    if (board[from] != side) continue;
    for (int dr = -2; dr <= 2; ++dr) {
      for (int dc = -2; dc <= 2; ++dc) {
        const int r = from / 7 + dr, c = from % 7 + dc;
        if (r < 0 || r > 6 || c < 0 || c > 6) continue;
        const int to = r * 7 + c;
        if (board[to] != kEmpty) continue;
        if (std::max(std::abs(dr), std::abs(dc)) == 1) moves.insert({-1, to});
        if (std::max(std::abs(dr), std::abs(dc)) == 2) moves.insert({from, to});
      }
    }
  }
  return moves;
}

TEST(LegalMoves, ScanOrderAndSameSetAsAPieceByPieceCount) {
  SeededRandom rng(31337);
  for (int round = 0; round < 300; ++round) {
    const BoardCells board = test::RandomBoard(rng, 10 + round % 80);
    for (int side : {kRed, kBlue}) {
      const std::vector<Move> moves = LegalMoves(board, side);
      EXPECT_EQ(AsSet(moves), MovesByPieces(board, side)) << "round " << round;
      EXPECT_EQ(AsSet(moves).size(), moves.size()) << "no move twice, round " << round;
      // Destinations ascending; for one destination the clone first, then the jumps with their
      // sources in the 5 x 5 scan, which is ascending cell order.
      for (std::size_t i = 1; i < moves.size(); ++i) {
        const Move& a = moves[i - 1];
        const Move& b = moves[i];
        const bool ordered = a.to < b.to || (a.to == b.to && a.from < b.from);
        EXPECT_TRUE(ordered) << "round " << round << " move " << i;
      }
    }
  }
}

// A move made here by rows and columns, independent of MakeMove.
BoardCells Apply(BoardCells board, int side, int from, int to) {
  if (from >= 0) board[from] = kEmpty;
  board[to] = static_cast<std::uint8_t>(side);
  for (int cell = 0; cell < kCells; ++cell)
    if (TestDistance(cell, to) == 1 && board[cell] == (side ^ 3))
      board[cell] = static_cast<std::uint8_t>(side);
  return board;
}

std::uint64_t CountLines(const BoardCells& board, int side, int depth) {
  if (depth == 0) return 1;
  std::uint64_t total = 0;
  for (const auto& [from, to] : MovesByPieces(board, side))
    total += CountLines(Apply(board, side, from, to), side ^ 3, depth - 1);
  return total;
}

TEST(PlainPerft, InitialPosition) {
  const BoardCells board = test::InitialBoard();
  EXPECT_EQ(PlainPerft(board, kRed, 0), 1u);
  EXPECT_EQ(PlainPerft(board, kRed, 1), 16u);
  EXPECT_EQ(PlainPerft(board, kBlue, 1), 16u);
  // The two sides' reaches do not meet in the first two plies: every Red move leaves Blue's 16.
  EXPECT_EQ(PlainPerft(board, kRed, 2), 256u);
  EXPECT_EQ(PlainPerft(board, kRed, 3), CountLines(board, kRed, 3));
}

TEST(PlainPerft, AgreesWithAnIndependentCountOnRandomPositions) {
  SeededRandom rng(4242);
  for (int round = 0; round < 60; ++round) {
    // From crowded boards (few empty cells, deep lines) to open ones (many moves, shallow).
    const BoardCells board = test::RandomBoard(rng, 3 + (round % 6) * 12);
    const int side = round % 2 ? kRed : kBlue;
    // As deep as keeps the count small: about (moves at the root) ^ depth <= 20000 lines.
    const double width = std::max<std::size_t>(2, MovesByPieces(board, side).size());
    int depth = 1;
    while (depth < 5 && std::pow(width, depth + 1) <= 20000) ++depth;
    for (int d = 1; d <= depth; ++d) {
      EXPECT_EQ(PlainPerft(board, side, d), CountLines(board, side, d))
          << "round " << round << " depth " << d;
    }
  }
}

TEST(PlainPerft, StuckSideCountsNothing) {
  BoardCells full = test::MakeBoard({}, {}, kBlue);
  full[0] = kRed;
  EXPECT_EQ(PlainPerft(full, kRed, 1), 0u);
  EXPECT_EQ(PlainPerft(full, kRed, 3), 0u);
  EXPECT_EQ(PlainPerft(full, kRed, 0), 1u);
  // Red's only move fills the board; Blue then cannot move, so no line of 2 plies exists.
  BoardCells oneHole = full;
  oneHole[1] = kEmpty;
  EXPECT_EQ(PlainPerft(oneHole, kRed, 1), 1u);
  EXPECT_EQ(PlainPerft(oneHole, kRed, 2), 0u);
}

}  // namespace
}  // namespace morvane
