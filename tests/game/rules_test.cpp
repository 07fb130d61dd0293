// Windows, distance, clone and jump tests, captures, moves and SideCanMove.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/boards.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "game/rules.h"

namespace morvane {
namespace {

// The cells of a window in its scan order: rows from the top, each row from the left.
std::vector<int> ScanCells(const Window& w) {
  // Both ends of a window's row and column ranges are inclusive. The order of the result matters,
  // since the tests compare whole vectors: rows 0 to 1 and columns 0 to 1 give 0, 1, 7, 8.
  std::vector<int> cells;
  for (int r = w.firstRow; r <= w.lastRow; ++r)
    for (int c = w.firstCol; c <= w.lastCol; ++c) cells.push_back(CellIndex(r, c));
  return cells;
}

// Chebyshev distance worked out here from rows and columns, not with the code under test.
int TestDistance(int a, int b) {
  // Rows and columns are subtracted separately so that row ends do not look adjacent: 6 and 7
  // differ by one row and six columns, giving 6, although their indices differ by 1.
  return std::max(std::abs(a / 7 - b / 7), std::abs(a % 7 - b % 7));
}

bool OnEdge(int cell) {
  const int r = cell / 7, c = cell % 7;
  return r == 0 || r == 6 || c == 0 || c == 6;
}

// A corner also satisfies OnEdge, so code choosing between the two has to ask AtCorner first.
bool AtCorner(int cell) {
  const int r = cell / 7, c = cell % 7;
  return (r == 0 || r == 6) && (c == 0 || c == 6);
}

struct Window3Case {
  int cell;
  std::vector<int> cells;
};

TEST(Window3x3, CornersEdgesAndCentre) {
  // Windows are clipped at the border, not shifted or wrapped: 21 lies in column 0, so it keeps
  // only columns 0 and 1 of rows 2 to 4.
  const Window3Case cases[] = {
      {0, {0, 1, 7, 8}},
      {3, {2, 3, 4, 9, 10, 11}},
      {24, {16, 17, 18, 23, 24, 25, 30, 31, 32}},
      {6, {5, 6, 12, 13}},
      {42, {35, 36, 42, 43}},
      {48, {40, 41, 47, 48}},
      {21, {14, 15, 21, 22, 28, 29}},
      {27, {19, 20, 26, 27, 33, 34}},
      {45, {37, 38, 39, 44, 45, 46}},
      {8, {0, 1, 2, 7, 8, 9, 14, 15, 16}},
  };
  for (const Window3Case& c : cases) EXPECT_EQ(ScanCells(Window3x3(c.cell)), c.cells) << c.cell;
}

// The window's numbers are first row, last row, first column, last column. Cell 10 is row 1,
// column 3, so its rows -1 to 3 are clipped to 0 to 3, its columns are 1 to 5, and the count is 4
// * 5 = 20.
struct Window5Case {
  int cell;
  Window window;
  int count;
};

TEST(Window5x5, BoundsAndSizes) {
  const Window5Case cases[] = {
      {0, {0, 2, 0, 2}, 9},   {3, {0, 2, 1, 5}, 15}, {10, {0, 3, 1, 5}, 20},
      {24, {1, 5, 1, 5}, 25}, {48, {4, 6, 4, 6}, 9}, {6, {0, 2, 4, 6}, 9},
      {42, {4, 6, 0, 2}, 9},  {8, {0, 3, 0, 3}, 16}, {21, {1, 5, 0, 2}, 15},
  };
  for (const Window5Case& c : cases) {
    const Window w = Window5x5(c.cell);
    EXPECT_EQ(w.firstRow, c.window.firstRow) << c.cell;
    EXPECT_EQ(w.lastRow, c.window.lastRow) << c.cell;
    EXPECT_EQ(w.firstCol, c.window.firstCol) << c.cell;
    EXPECT_EQ(w.lastCol, c.window.lastCol) << c.cell;
    EXPECT_EQ(static_cast<int>(ScanCells(w).size()), c.count) << c.cell;
  }
}

TEST(Windows, HoldExactlyTheCellsWithinReachOnEveryCell) {
  for (int cell = 0; cell < kCells; ++cell) {
    // Both lists are filled in ascending cell order, which is also the row-by-row scan order, so
    // the comparisons below check the order of the window as well as its cells.
    std::vector<int> near, reach;
    for (int other = 0; other < kCells; ++other) {
      if (TestDistance(cell, other) <= 1) near.push_back(other);
      if (TestDistance(cell, other) <= 2) reach.push_back(other);
    }
    EXPECT_EQ(ScanCells(Window3x3(cell)), near) << cell;
    EXPECT_EQ(ScanCells(Window5x5(cell)), reach) << cell;
    const std::size_t expected3 = AtCorner(cell) ? 4 : OnEdge(cell) ? 6 : 9;
    EXPECT_EQ(near.size(), expected3) << cell;
  }
  // A full 25-cell window needs both row and column between 2 and 4, which leaves 3 * 3 = 9 cells.
  // Counting 9 over the board and then checking these nine shows that no other cell has one.
  const int fullFive[] = {16, 17, 18, 23, 24, 25, 30, 31, 32};
  int full = 0;
  for (int cell = 0; cell < kCells; ++cell)
    if (ScanCells(Window5x5(cell)).size() == 25) ++full;
  EXPECT_EQ(full, 9);
  for (int cell : fullFive) EXPECT_EQ(ScanCells(Window5x5(cell)).size(), 25u) << cell;
}

struct PairCase {
  int a;
  int b;
  int distance;
};

// Pairs such as 13 and 14 are neighbours by index but lie at opposite ends of adjacent rows, so
// their distance is 6. Each pair is also measured in reverse, as the distance must be symmetric.
TEST(Distance, IsChebyshevWithoutWrapping) {
  const PairCase cases[] = {
      {0, 0, 0},  {0, 1, 1},  {0, 8, 1},   {0, 16, 2},  {0, 24, 3},  {0, 48, 6},
      {6, 7, 6},  {6, 8, 5},  {13, 14, 6}, {13, 15, 5}, {5, 7, 5},   {20, 21, 6},
      {22, 8, 2}, {6, 42, 6}, {24, 10, 2}, {24, 38, 2}, {47, 41, 1}, {34, 48, 2},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(Distance(c.a, c.b), c.distance) << c.a << "-" << c.b;
    EXPECT_EQ(Distance(c.b, c.a), c.distance) << c.b << "-" << c.a;
  }
  // The assertion stops at the first wrong pair instead of reporting up to 49 * 49 = 2401
  // failures.
  for (int a = 0; a < kCells; ++a)
    for (int b = 0; b < kCells; ++b) ASSERT_EQ(Distance(a, b), TestDistance(a, b)) << a << "-" << b;
}

struct CloneCase {
  const char* name;
  BoardCells board;
  int side;
  int to;
  bool expected;
};

// A clone names no source: an own piece on a cell touching the destination is enough. The wrap
// cases use index steps that would be neighbours elsewhere, such as 20 to 14, a step of -6 that
// means up and right except in the last column.
TEST(CanClone, NeedsAnEmptyDestinationNextToOwnPiece) {
  const CloneCase cases[] = {
      {"next to own piece", test::MakeBoard({0}, {}), kRed, 1, true},
      {"diagonal", test::MakeBoard({0}, {}), kRed, 8, true},
      {"only the other side near", test::MakeBoard({}, {0}), kRed, 1, false},
      {"distance 2", test::MakeBoard({0}, {}), kRed, 2, false},
      {"destination occupied by the other side", test::MakeBoard({0}, {1}), kRed, 1, false},
      {"destination occupied by own piece", test::MakeBoard({0, 1}, {}), kRed, 1, false},
      {"no wrap from 6 to 7", test::MakeBoard({6}, {}), kRed, 7, false},
      {"no wrap from 13 to 14", test::MakeBoard({13}, {}), kRed, 14, false},
      {"no wrap from 20 to 14", test::MakeBoard({20}, {}), kRed, 14, false},
      {"no wrap from 7 to 13", test::MakeBoard({7}, {}), kRed, 13, false},
      {"corner 48 to 41", test::MakeBoard({}, {48}), kBlue, 41, true},
      {"corner 42 to 36", test::MakeBoard({}, {42}), kBlue, 36, true},
      {"empty board", test::MakeBoard({}, {}), kBlue, 24, false},
  };
  for (const CloneCase& c : cases) EXPECT_EQ(CanClone(c.board, c.side, c.to), c.expected) << c.name;
}

struct JumpCase {
  const char* name;
  BoardCells board;
  int side;
  int from;
  int to;
  bool expected;
};

// The larger of the row and column differences must be exactly 2, so the skew 0 to 9 (one row, two
// columns) counts. From 6, cell 8 is only two indices on but five columns away, so it does not.
TEST(IsJump, NeedsOwnSourceEmptyDestinationAndDistanceTwo) {
  const JumpCase cases[] = {
      {"straight", test::MakeBoard({0}, {}), kRed, 0, 2, true},
      {"down", test::MakeBoard({0}, {}), kRed, 0, 14, true},
      {"diagonal", test::MakeBoard({0}, {}), kRed, 0, 16, true},
      {"skew", test::MakeBoard({0}, {}), kRed, 0, 9, true},
      {"skew down", test::MakeBoard({0}, {}), kRed, 0, 15, true},
      {"distance 1 is no jump", test::MakeBoard({0}, {}), kRed, 0, 8, false},
      {"distance 3 is no jump", test::MakeBoard({0}, {}), kRed, 0, 24, false},
      {"distance 3 straight", test::MakeBoard({0}, {}), kRed, 0, 3, false},
      {"source empty", test::MakeBoard({}, {}), kRed, 0, 2, false},
      {"source of the other side", test::MakeBoard({}, {0}), kRed, 0, 2, false},
      {"destination occupied", test::MakeBoard({0}, {2}), kRed, 0, 2, false},
      {"no wrap from 6 to 8", test::MakeBoard({6}, {}), kRed, 6, 8, false},
      {"no wrap from 5 to 7", test::MakeBoard({5}, {}), kRed, 5, 7, false},
      {"no wrap from 13 to 15", test::MakeBoard({13}, {}), kRed, 13, 15, false},
      {"no wrap from 14 to 12", test::MakeBoard({14}, {}), kRed, 14, 12, false},
      {"corner 48 to 34", test::MakeBoard({}, {48}), kBlue, 48, 34, true},
      {"same cell", test::MakeBoard({24}, {}), kRed, 24, 24, false},
  };
  for (const JumpCase& c : cases)
    EXPECT_EQ(IsJump(c.board, c.side, c.from, c.to), c.expected) << c.name;
}

// The capture example: Red at 9 and 22, Blue at 0, 1, 2, 16 and 17, a Red move into 8.
struct CaptureExample {
  const char* name;
  int from;
  int red;
  int blue;
};

TEST(MakeMove, CaptureExampleForCloneAndJump) {
  // The board starts with 2 Red and 5 Blue, and the move turns 4. A clone adds a piece, giving 2 +
  // 4 + 1 = 7 Red; a jump only relocates one, giving 2 + 4 = 6. Blue keeps 5 - 4 = 1 either way.
  const CaptureExample cases[] = {
      {"clone", kNoCell, 7, 1},
      {"jump from 22", 22, 6, 1},
  };
  for (const CaptureExample& c : cases) {
    BoardCells board = test::MakeBoard({9, 22}, {0, 1, 2, 16, 17});
    const BoardCells before = board;
    if (c.from == kNoCell) {
      EXPECT_TRUE(CanClone(board, kRed, 8)) << c.name;
    } else {
      EXPECT_TRUE(IsJump(board, kRed, c.from, 8)) << c.name;
    }
    // The result counts the turned pieces only, not the one placed on 8.
    EXPECT_EQ(MakeMove(board, kRed, c.from, 8), 4) << c.name;
    for (int cell : {0, 1, 2, 16, 8, 9}) EXPECT_EQ(board[cell], kRed) << c.name << " " << cell;
    // 17 is row 2, column 3, two columns away from 8, so it lies just outside the capture window.
    EXPECT_EQ(board[17], kBlue) << c.name;
    EXPECT_EQ(board[22], c.from == kNoCell ? kRed : kEmpty) << c.name;
    for (int cell = 0; cell < kCells; ++cell) {
      // These are the cells the move may change; 22 is among them because only the jump empties
      // it. 9 is compared too, since it was Red already.
      if (cell == 0 || cell == 1 || cell == 2 || cell == 16 || cell == 8 || cell == 22) continue;
      EXPECT_EQ(board[cell], before[cell]) << c.name << " " << cell;
    }
    const PieceCounts counts = CountPieces(board);
    EXPECT_EQ(counts.red, c.red) << c.name;
    EXPECT_EQ(counts.blue, c.blue) << c.name;
  }
}

TEST(CaptureAround, TurnsOnlyTheOtherSideInTheWindow) {
  // Destination 24 with a mixed window: Blue on 16, 25 and 32, Red on 17, the rest empty; Blue
  // also on 10 and 27, outside the window.
  BoardCells board = test::MakeBoard({17}, {16, 25, 32, 10, 27});
  // CaptureAround is called here without MakeMove, so the test puts the moved piece on the board
  // itself.
  board[24] = kRed;
  EXPECT_EQ(CaptureAround(board, kRed, 24), 3);
  const BoardCells expected = test::MakeBoard({17, 24, 16, 25, 32}, {10, 27});
  EXPECT_EQ(board, expected);
  // The turned pieces capture nothing in their turn: 10 is next to 16 and 17 and stays Blue.
  EXPECT_EQ(CaptureAround(board, kRed, 24), 0);
}

TEST(CaptureAround, MostPiecesTurnedAtCornersEdgesAndInside) {
  for (int side : {kRed, kBlue}) {
    for (int to = 0; to < kCells; ++to) {
      BoardCells board = test::MakeBoard({}, {}, static_cast<std::uint8_t>(OtherSide(side)));
      board[to] = kEmpty;
      // These are the window sizes less the destination itself: 4 - 1, 6 - 1 and 9 - 1.
      const int expected = AtCorner(to) ? 3 : OnEdge(to) ? 5 : 8;
      BoardCells moved = board;
      // The board holds no piece of the moving side, so this clone is not a legal move. MakeMove
      // is expected to play it all the same: checking legality is up to its caller, through
      // CanClone or IsJump.
      EXPECT_EQ(MakeMove(moved, side, kNoCell, to), expected) << "side " << side << " to " << to;
      for (int cell = 0; cell < kCells; ++cell) {
        const bool inWindow = TestDistance(cell, to) <= 1;
        EXPECT_EQ(moved[cell], inWindow ? side : OtherSide(side)) << to << " " << cell;
      }
    }
  }
}

TEST(MakeMove, JumpEmptiesTheSourceWhichIsNeverCaptured) {
  // Blue jumps from 0 to 16; Red on 8 (next to both) turns, Red on 1 (next to the source) stays.
  BoardCells board = test::MakeBoard({8, 1}, {0});
  EXPECT_EQ(MakeMove(board, kBlue, 0, 16), 1);
  // 1 is two rows from 16, outside the window of the destination, and captures are not made around
  // the source. Cell 0 ends empty.
  EXPECT_EQ(board, test::MakeBoard({1}, {8, 16}));
}

struct CanMoveCase {
  const char* name;
  BoardCells board;
  bool red;
  bool blue;
};

BoardCells FullExcept(std::initializer_list<int> red, std::initializer_list<int> empty,
                      std::uint8_t fill) {
  BoardCells board = test::MakeBoard(red, {}, fill);
  // Emptying comes last, so a cell given in both lists ends up empty.
  for (int cell : empty) board[cell] = kEmpty;
  return board;
}

TEST(SideCanMove, Cases) {
  SeededRandom rng(7);
  // A side needs both a piece and an empty cell within distance 2 of it. With Red on 0 and only 16
  // empty, Red can jump and Blue, all around 16, can clone; with only 24 empty, Red is stuck at
  // distance 3 while Blue still moves. The wrap cases put the hole two indices from Red but five
  // columns away.
  const CanMoveCase cases[] = {
      {"initial position", test::InitialBoard(), true, true},
      {"empty board: neither side has pieces", test::MakeBoard({}, {}), false, false},
      {"full board", test::RandomBoard(rng, 0), false, false},
      {"full of Red", test::MakeBoard({}, {}, kRed), false, false},
      {"no Blue pieces", test::MakeBoard({3, 30}, {}), true, false},
      {"no Red pieces", test::MakeBoard({}, {44}), false, true},
      {"only empty cell at distance 2 (jump)", FullExcept({0}, {16}, kBlue), true, true},
      {"only empty cell at distance 2, corner 48", FullExcept({48}, {34}, kBlue), true, true},
      {"only empty cell at distance 1 (clone)", FullExcept({0}, {8}, kBlue), true, true},
      {"only empty cell at distance 3", FullExcept({0}, {24}, kBlue), false, true},
      {"no wrap: Red on 6, empty 8", FullExcept({6}, {8}, kBlue), false, true},
      {"no wrap: Red on 13, empty 15", FullExcept({13}, {15}, kBlue), false, true},
      {"no wrap: Red on 7, empty 5", FullExcept({7}, {5}, kBlue), false, true},
      {"only empty cells far away", FullExcept({0, 1, 7}, {40, 41, 47}, kBlue), false, true},
  };
  for (const CanMoveCase& c : cases) {
    EXPECT_EQ(SideCanMove(c.board, kRed), c.red) << c.name;
    EXPECT_EQ(SideCanMove(c.board, kBlue), c.blue) << c.name;
    // The end-of-turn test is true exactly when there is a legal move.
    EXPECT_EQ(!LegalMoves(c.board, kRed).empty(), c.red) << c.name;
    EXPECT_EQ(!LegalMoves(c.board, kBlue).empty(), c.blue) << c.name;
  }
}

TEST(SideCanMove, OnlyMoveIsTheJumpToTheCellAtDistanceTwo) {
  const BoardCells board = FullExcept({0}, {16}, kBlue);
  // Comparing the whole list also rules out a clone into 16, whose neighbours are all Blue.
  EXPECT_EQ(LegalMoves(board, kRed), (std::vector<Move>{{0, 16}}));
}

TEST(SideCanMove, AgreesWithALegalMoveSearchOnRandomBoards) {
  SeededRandom rng(2024);
  for (int round = 0; round < 400; ++round) {
    // Small arguments from 0 to 9 keep the boards full or nearly so, where a side without a move
    // is likely; on open boards the answer would hardly ever be false.
    const BoardCells board = test::RandomBoard(rng, round % 10);
    for (int side : {kRed, kBlue}) {
      bool any = false;
      // Both loops must stop once `any` is true, because the inner one assigns it afresh for each
      // destination and would otherwise overwrite a move already found.
      for (int from = 0; from < kCells && !any; ++from) {
        if (board[from] != side) continue;
        for (int to = 0; to < kCells && !any; ++to) {
          const int d = TestDistance(from, to);
          any = board[to] == kEmpty && (d == 1 || d == 2);
        }
      }
      EXPECT_EQ(SideCanMove(board, side), any) << "round " << round << " side " << side;
    }
  }
}

}  // namespace
}  // namespace morvane
