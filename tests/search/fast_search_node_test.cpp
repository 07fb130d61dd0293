// The fast search's nodes inside the tree, one at a time: for every window the value a node
// hands back must be what fail-soft alpha-beta promises about the plain search's value of the
// same position. A cut that is wrong only for some windows shows here even when no root move
// changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "common/test_scale.h"
#include "game/moves.h"
#include "game/random_play.h"
#include "game/rules.h"
#include "last_pieces.h"
#include "search/fast_search.h"
#include "search/reference_search.h"
#include "search/score_rules.h"
#include "search/search_agreement.h"

namespace morvane {
namespace {

// What a node's result may be for the window (alpha, beta) when its value is `value`: the value
// inside the window; beyond it a bound between the window and the value; kNothing exactly for
// kNothing.
bool HoldsFor(int value, int got, int alpha, int beta) {
  if ((got == kNothing) != (value == kNothing)) return false;
  if (value <= alpha) return value <= got && got <= alpha;
  if (value >= beta) return beta <= got && got <= value;
  return got == value;
}

class NodeCheck {
 public:
  // Compares the node's result with the plain search's value for windows around the value and
  // the widest one.
  void Compare(const Position& position, int remaining, const std::string& family) {
    const int value = -reference_.Run(position.board, position.side, remaining).SearchScore;
    std::vector<std::pair<int, int>> windows = {{-128, 128}, {-128, value}, {value, 128}};
    for (int alpha = std::max(value - 3, -128); alpha <= std::min(value + 2, 127); ++alpha)
      for (int beta = alpha + 1; beta <= std::min(alpha + 3, 128); ++beta)
        windows.emplace_back(alpha, beta);
    for (const auto& [alpha, beta] : windows) {
      if (alpha >= beta) continue;
      const int got = fast_.NodeValue(position.board, position.side, remaining, alpha, beta);
      ++compared_;
      if (HoldsFor(value, got, alpha, beta)) continue;
      ++wrong_;
      ADD_FAILURE() << family << ": \"" << FormatPosition(position) << "\" remaining " << remaining
                    << " window (" << alpha << ", " << beta << "): value " << value
                    << ", the fast search's node " << got;
    }
  }

  int compared() const { return compared_; }
  int wrong() const { return wrong_; }

 private:
  std::atomic<std::uint8_t> abort_{0};
  reference::Search reference_{abort_};
  FastSearch fast_{abort_, std::size_t{4} << 20};
  int compared_ = 0;
  int wrong_ = 0;
};

int GainOn(const BoardCells& board, int side, const Move& move) {
  int turned = 0;
  for (int cell = 0; cell < kCells; ++cell)
    turned += Distance(cell, move.to) == 1 && board[cell] == OtherSide(side);
  return 2 * turned + (move.from == kNoCell ? 1 : 0);
}

struct BestMove {
  int gain = -1;  // -1: no move
  bool canClone = false;
};

BestMove BestOf(const BoardCells& board, int side) {
  BestMove best;
  for (const Move& move : LegalMoves(board, side)) {
    best.gain = std::max(best.gain, GainOn(board, side, move));
    best.canClone = best.canClone || move.from == kNoCell;
  }
  return best;
}

// Whether some move of the mover leaves the other side's best reply at the least that the
// frontier's bounds allow: a clone that turns nothing, or with no clone left a jump that turns
// two pieces. There a bound one step tighter is wrong.
struct LeastReplies {
  bool withClone = false;
  bool withoutClone = false;
};

LeastReplies LeastRepliesAfter(const Position& position) {
  LeastReplies found;
  for (const Move& move : LegalMoves(position.board, position.side)) {
    BoardCells after = position.board;
    MakeMove(after, position.side, move.from, move.to);
    const BestMove reply = BestOf(after, OtherSide(position.side));
    found.withClone = found.withClone || (reply.canClone && reply.gain == 1);
    found.withoutClone = found.withoutClone || (!reply.canClone && reply.gain == 4);
  }
  return found;
}

// The other side's one piece in a corner, the mover's pieces next to it, the cells two and three
// away empty, the mover's pieces or empty cells beyond: whatever the mover does far off, the
// other side cannot clone and its best jump turns two pieces.
Position CornerPocket(std::uint64_t seed) {
  SeededRandom random(seed);
  const int corners[] = {0, kSize - 1, kCells - kSize, kCells - 1};
  const int corner = corners[random.Below(4)];
  Position position;
  position.side = random.Below(2) == 0 ? kRed : kBlue;
  for (int cell = 0; cell < kCells; ++cell) {
    const int d = Distance(cell, corner);
    if (d == 0) {
      position.board[cell] = static_cast<std::uint8_t>(OtherSide(position.side));
    } else if (d == 1 || (d > 3 && random.Percent(70))) {
      position.board[cell] = static_cast<std::uint8_t>(position.side);
    }
  }
  return position;
}

struct Family {
  const char* name;
  int empties;  // for RandomFill; 0: random play from the initial position; -1: CornerPocket
  int remaining;
  int positions;
  std::uint64_t firstSeed;
  bool aimsAtLeastReplies;  // most positions have a move after which the reply is the least
};

void PrintTo(const Family& family, std::ostream* out) {
  *out << family.name << ", remaining " << family.remaining;
}

class FastSearchNodeFamily : public testing::TestWithParam<Family> {};

TEST_P(FastSearchNodeFamily, HoldsForEveryWindow) {
  const Family& family = GetParam();
  NodeCheck check;
  int tight = 0;
  const int positions = test::Scaled(family.positions);
  for (int i = 0; i < positions; ++i) {
    const std::uint64_t seed = family.firstSeed + i;
    Position position = family.empties == 0  ? RandomGame(seed, static_cast<int>(seed % 30))
                        : family.empties < 0 ? CornerPocket(seed)
                                             : RandomFill(seed, family.empties);
    if (family.empties > 0 && i % 3 == 0) {
      SeededRandom random(seed);
      ThinOut(position, OtherSide(position.side), 2 + random.Below(6));
    }
    if (!SideCanMove(position.board, position.side)) continue;
    const LeastReplies least = LeastRepliesAfter(position);
    tight += least.withClone || least.withoutClone;
    check.Compare(position, family.remaining, family.name);
  }
  EXPECT_EQ(check.wrong(), 0) << "of " << check.compared();
  if (family.aimsAtLeastReplies) {
    EXPECT_GT(tight, positions / 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeded, FastSearchNodeFamily,
    testing::Values(Family{"opening and middle game", 0, 1, 300, 41000, true},
                    Family{"opening and middle game", 0, 2, 60, 42000, true},
                    Family{"a corner piece that cannot clone", -1, 1, 300, 40000, true},
                    Family{"a corner piece that cannot clone", -1, 2, 60, 40500, true},
                    Family{"three empty cells", 3, 1, 300, 43000, false},
                    Family{"six empty cells", 6, 1, 300, 44000, false},
                    Family{"six empty cells", 6, 2, 100, 45000, false},
                    Family{"four empty cells", 4, 3, 40, 46000, false},
                    Family{"twelve empty cells", 12, 1, 300, 47000, false}),
    [](const testing::TestParamInfo<Family>& info) {
      return "Family" + std::to_string(info.index);
    });

TEST(FastSearchNode, ASideThatCannotCloneHasAJumpThatTurnsTwo) {
  // The frontier's bound after a move that leaves the other side no clone (ReplyGainsAtLeast in
  // fast_search.cpp) rests on this. Sides of a few pieces among many of the other's; and the
  // corner pockets, where two is all that the best jump turns.
  SeededRandom random(49);
  int sides = 0;
  for (int i = 0; i < 20000; ++i) {
    Position position;
    position.side = kRed;
    const int empties = random.Between(5, 44);
    for (int cell = 0; cell < kCells; ++cell)
      position.board[cell] = random.Below(kCells) < empties ? kEmpty : kBlue;
    for (int k = random.Between(1, 3); k > 0; --k) position.board[random.Below(kCells)] = kRed;
    const BestMove best = BestOf(position.board, kRed);
    if (best.gain < 0 || best.canClone) continue;
    ++sides;
    ASSERT_GE(best.gain, 4) << FormatPosition(position);
  }
  EXPECT_GT(sides, 300);
  for (int i = 0; i < 20; ++i) {
    Position position = CornerPocket(49000 + i);
    position.side = OtherSide(position.side);
    const BestMove best = BestOf(position.board, position.side);
    EXPECT_FALSE(best.canClone);
    EXPECT_EQ(best.gain, 4) << FormatPosition(position);
  }
}

// The other side's `pieces` (7, 8 or 9): the cells next to `center`, an inner cell, less one for
// 7, and one far off for 9. The mover can jump into the center from two cells away; with 7 or 8
// pieces that move takes them all. The other cells are the mover's or empty.
Position AroundACenter(std::uint64_t seed, int center, int pieces) {
  SeededRandom random(seed);
  Position position;
  position.side = random.Below(2) == 0 ? kRed : kBlue;
  const int other = OtherSide(position.side);
  for (int cell = 0; cell < kCells; ++cell) {
    const int d = Distance(cell, center);
    if (d == 1) {
      position.board[cell] = static_cast<std::uint8_t>(other);
    } else if (d > 1) {
      position.board[cell] = static_cast<std::uint8_t>(random.Percent(80) ? position.side : kEmpty);
    }
  }
  std::vector<int> ring2;
  std::vector<int> far;
  for (int cell = 0; cell < kCells; ++cell) {
    if (Distance(cell, center) == 2) ring2.push_back(cell);
    if (Distance(cell, center) > 2) far.push_back(cell);
  }
  position.board[ring2[random.Below(static_cast<int>(ring2.size()))]] =
      static_cast<std::uint8_t>(position.side);
  if (pieces == 7) {
    std::vector<int> ring;
    for (int cell = 0; cell < kCells; ++cell)
      if (Distance(cell, center) == 1) ring.push_back(cell);
    position.board[ring[random.Below(8)]] =
        static_cast<std::uint8_t>(random.Below(2) == 0 ? kEmpty : position.side);
  }
  if (pieces == 9)
    position.board[far[random.Below(static_cast<int>(far.size()))]] =
        static_cast<std::uint8_t>(other);
  return position;
}

TEST(FastSearchNode, TakesAllAroundTheEighthPiece) {
  // A cell has eight neighbours, so a move takes all the other side's pieces only while it has
  // eight or fewer; the search looks for such a move only then. At eight exactly, the last count
  // at which it can happen, and one either side: every node kind and the root.
  NodeCheck check;
  std::atomic<std::uint8_t> abort{0};
  reference::Search reference(abort);
  FastSearch fast(abort);
  int mismatches = 0;
  int cases = 0;
  for (const int pieces : {7, 8, 9}) {
    for (int row = 1; row < kSize - 1; ++row) {
      for (int col = 1; col < kSize - 1; ++col) {
        const int center = CellIndex(row, col);
        const Position position = AroundACenter(50000 + cases, center, pieces);
        ++cases;
        ASSERT_EQ(test::Count(position.board, OtherSide(position.side)), pieces);
        ASSERT_EQ(test::SomeMoveTakesTheLastPieces(position), pieces <= 8)
            << FormatPosition(position);
        for (int remaining = 0; remaining <= 3; ++remaining)
          check.Compare(position, remaining, std::to_string(pieces) + " pieces");
        for (int level = 0; level <= 3; ++level) {
          const SearchAgreement result = CompareSearches(reference, fast, position, level);
          if (result.agree) continue;
          ++mismatches;
          ADD_FAILURE() << pieces << " pieces: \"" << FormatPosition(position) << "\" level "
                        << level << ": " << DescribeAnswers(result);
        }
      }
    }
  }
  EXPECT_EQ(check.wrong(), 0) << "of " << check.compared();
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane
