// Cell indices, sides and piece counts.
#include <gtest/gtest.h>

#include "common/boards.h"
#include "game/board.h"
#include "game/game_state.h"

namespace morvane {
namespace {

struct CellCase {
  int cell;
  int row;
  int col;
};

// The expected rows and columns are worked out by hand from cell = row * 7 + col, so 20 is row 2,
// column 6. Pairs such as 6 and 7, or 20 and 21, sit on either side of a row end, where a wrong
// row width would show first.
TEST(Board, IndexArithmeticOfNamedCells) {
  const CellCase cases[] = {
      {0, 0, 0},  {6, 0, 6},  {7, 1, 0},  {13, 1, 6}, {20, 2, 6},
      {21, 3, 0}, {24, 3, 3}, {42, 6, 0}, {47, 6, 5}, {48, 6, 6},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(RowOf(c.cell), c.row) << "cell " << c.cell;
    EXPECT_EQ(ColOf(c.cell), c.col) << "cell " << c.cell;
    EXPECT_EQ(CellIndex(c.row, c.col), c.cell) << "cell " << c.cell;
  }
}

// `expected` advances with the inner loop only, so it counts cells row by row without using the
// functions under test, and it must end at kCells.
TEST(Board, EveryCellRoundTripsThroughRowAndColumn) {
  int expected = 0;
  for (int row = 0; row < kSize; ++row) {
    for (int col = 0; col < kSize; ++col, ++expected) {
      EXPECT_EQ(CellIndex(row, col), expected);
      EXPECT_EQ(RowOf(expected), row);
      EXPECT_EQ(ColOf(expected), col);
    }
  }
  EXPECT_EQ(expected, kCells);
}

// As a byte, what the engine tool prints for a clone's source.
TEST(Board, NoCellIsNoIndex) {
  // The cast keeps the low eight bits, so a kNoCell of -1 becomes 255, which no real cell (0 to
  // 48) can equal.
  EXPECT_EQ(static_cast<std::uint8_t>(kNoCell), 255);
}

struct CountCase {
  const char* name;
  BoardCells board;
  int red;
  int blue;
};

TEST(CountPieces, CountsEachColour) {
  // MakeBoard's third argument fills the cells not listed, so one Blue on 17 leaves 48 Red.
  const CountCase cases[] = {
      {"empty board", test::MakeBoard({}, {}), 0, 0},
      {"initial position", test::InitialBoard(), 2, 2},
      {"full of Red", test::MakeBoard({}, {}, kRed), 49, 0},
      {"full of Blue", test::MakeBoard({}, {}, kBlue), 0, 49},
      {"only Red pieces", test::MakeBoard({0, 5, 24, 48}, {}), 4, 0},
      {"full, one Blue", test::MakeBoard({}, {17}, kRed), 48, 1},
      {"first and last cells", test::MakeBoard({0}, {48}), 1, 1},
  };
  for (const CountCase& c : cases) {
    const PieceCounts counts = CountPieces(c.board);
    EXPECT_EQ(counts.red, c.red) << c.name;
    EXPECT_EQ(counts.blue, c.blue) << c.name;
  }
}

TEST(CountPieces, FullBoardsSumTo49) {
  SeededRandom rng(1234);
  for (int round = 0; round < 50; ++round) {
    // The sum holds only because an argument of 0 leaves no cell empty.
    const BoardCells board = test::RandomBoard(rng, 0);
    const PieceCounts counts = CountPieces(board);
    EXPECT_EQ(counts.red + counts.blue, kCells);
  }
}

}  // namespace
}  // namespace morvane
