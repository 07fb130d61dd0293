// The plain exhaustive search against worked examples of its rules, and its abort.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/boards.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "game/random_play.h"
#include "game/rules.h"
#include "search/reference_search.h"

namespace morvane {
namespace {

using test::MakeBoard;

constexpr int kClone = kNoCell;

struct WorkedExample {
  std::string name;
  BoardCells board;
  int side;
  int level;
  int from;
  int to;
  int score;
  std::optional<std::uint64_t> nodes;  // SearchMove calls, the root included
  int presetFrom = 0;                  // FromCell and ToCell before the search
  int presetTo = 0;
};

void ExpectCase(const WorkedExample& c, bool abortRaised = false) {
  std::atomic<std::uint8_t> abort{static_cast<std::uint8_t>(abortRaised ? 1 : 0)};
  reference::Search search(abort);
  const std::string what = c.name + ", level " + std::to_string(c.level);
  const SearchOutcome outcome =
      search.Run(c.board, c.side, c.level, static_cast<std::int8_t>(c.presetFrom),
                 static_cast<std::int8_t>(c.presetTo));
  EXPECT_FALSE(outcome.Aborted) << what;
  EXPECT_EQ(int{outcome.FromCell}, c.from) << what;
  EXPECT_EQ(int{outcome.ToCell}, c.to) << what;
  EXPECT_EQ(int{outcome.SearchScore}, c.score) << what;
  if (c.nodes) {
    EXPECT_EQ(outcome.Nodes, *c.nodes) << what;
  }
  EXPECT_EQ(search.FromCell, outcome.FromCell) << what;
  EXPECT_EQ(search.ToCell, outcome.ToCell) << what;
  EXPECT_EQ(search.SearchScore, outcome.SearchScore) << what;
  EXPECT_EQ(search.SearchBoard, c.board) << what << ": SearchBoard handed back changed";
  EXPECT_EQ(int{search.SearchDepth}, 0) << what;
}

// Initial position, worked for Blue. Red's results follow by the mirror image
// (column c <-> 6 - c swaps the colours): the values are the same, and Blue's clone into 5 is the
// mirror of Red's clone into 1, Red's first move in the scan, so Red chooses it at every level.
// Node counts: at Level 1 the root recurses for each of its 16 moves; at Level 2 each child has
// 16 moves as well, because the two sides' reaches do not meet within two plies.
TEST(ReferenceSearch, InitialPositionLevelsZeroToThree) {
  const BoardCells board = test::InitialBoard();
  const int scores[] = {-1, 0, -1, 0};
  const std::optional<std::uint64_t> nodes[] = {1, 1 + 16, 1 + 16 + 16 * 16, std::nullopt};
  for (int level = 0; level <= 3; ++level) {
    ExpectCase({"initial, Blue", board, kBlue, level, kClone, 5, scores[level], nodes[level]});
    ExpectCase({"initial, Red", board, kRed, level, kClone, 1, scores[level], nodes[level]});
  }
}

// Blue on 0, 40 and 48, Red only on 8: the clone into 1 takes the only Red piece; from Level 1
// on no recursive call is made at all.
TEST(ReferenceSearch, CloneTakingTheOnlyPieceAtEveryLevel) {
  const BoardCells board = MakeBoard({8}, {0, 40, 48});
  for (int level = 0; level <= 6; ++level)
    ExpectCase({"single Red on 8", board, kBlue, level, kClone, 1, -5, 1});
}

// Blue on 0 and 48, Red only on 40. Before 32 come eight moves of the piece on 0 (into 1, 2, 7,
// 8, 9, 14, 15, 16), each judged through a recursive call; the jump 48 -> 32 takes the last Red
// piece, so the rest of the node is a leaf, and the clone into 41 (worth 4) beats the jump's 3.
TEST(ReferenceSearch, MoveTakingTheLastPieceTurnsTheRestIntoALeaf) {
  const BoardCells board = MakeBoard({40}, {0, 48});
  ExpectCase({"Red only on 40", board, kBlue, 0, kClone, 41, -4, 1});
  ExpectCase({"Red only on 40", board, kBlue, 1, kClone, 41, -4, 1 + 8});
  ExpectCase({"Red only on 40", board, kBlue, 2, kClone, 41, -4, std::nullopt});
  ExpectCase({"Red only on 40", board, kBlue, 3, kClone, 41, -4, std::nullopt});
}

// Cell 0 empty, Blue on 1, 7 and 8, Red on 2, 9, 14, 15 and 16, every other cell filled with
// `redTotal` Red pieces in all (the rest Blue), in a seeded arrangement.
BoardCells FullButCorner(int redTotal, SeededRandom& rng) {
  BoardCells board = MakeBoard({2, 9, 14, 15, 16}, {1, 7, 8});
  const std::vector<int> others = test::ShuffledOtherCells({0, 1, 2, 7, 8, 9, 14, 15, 16}, rng);
  for (std::size_t i = 0; i < others.size(); ++i)
    board[others[i]] = static_cast<int>(i) < redTotal - 5 ? kRed : kBlue;
  return board;
}

TEST(ReferenceSearch, FillingTheBoardWith23Or24OpposingPiecesLeft) {
  SeededRandom rng(23);
  for (int arrangement = 0; arrangement < 3; ++arrangement) {
    for (int redTotal : {23, 24}) {
      const BoardCells board = FullButCorner(redTotal, rng);
      const PieceCounts counts = CountPieces(board);
      ASSERT_EQ(counts.red, redTotal);
      ASSERT_EQ(counts.blue, 48 - redTotal);
      ASSERT_EQ(LegalMoves(board, kBlue), (std::vector<Move>{{kNoCell, 0}}));
      const std::string name =
          std::to_string(redTotal) + " Red, arrangement " + std::to_string(arrangement);
      // Level 0: a leaf, newDiff = (blue - red) + 1.
      ExpectCase({name, board, kBlue, 0, kClone, 0, -((48 - redTotal - redTotal) + 1), 1});
      // From Level 1: the child finds a full board and hands back 127.
      const int score = redTotal == 23 ? -104 : 127;
      for (int level = 1; level <= 6; ++level)
        ExpectCase({name, board, kBlue, level, kClone, 0, score, 2});
    }
  }
}

TEST(ReferenceSearch, StuckSideKeepsFromAndToAndHandsBack127) {
  SeededRandom rng(127);
  BoardCells fullBoard = test::RandomBoard(rng, 0);
  fullBoard[3] = kBlue;
  const WorkedExample cases[] = {
      // Blue's only piece on 0, every cell within distance 2 of it Red, the rest empty.
      {"Blue walled in", MakeBoard({1, 2, 7, 8, 9, 14, 15, 16}, {0}), kBlue, 0, 17, 33, 127, 1, 17,
       33},
      {"Blue has no pieces", MakeBoard({3, 24, 40}, {}), kBlue, 0, 20, 21, 127, 1, 20, 21},
      {"full board", fullBoard, kBlue, 0, -1, 48, 127, 1, -1, 48},
  };
  for (WorkedExample c : cases) {
    for (int level = 0; level <= 6; ++level) {
      c.level = level;
      ExpectCase(c);
    }
  }
}

TEST(ReferenceSearch, FullBoardNodeNeverReadsAbortSearch) {
  SeededRandom rng(49);
  for (int round = 0; round < 3; ++round) {
    const BoardCells board = test::RandomBoard(rng, 0);
    for (int level : {0, 3, 6})
      ExpectCase({"full board, abort raised", board, kRed, level, 11, 22, 127, 1, 11, 22}, true);
  }
}

// Only cell 24 empty, every other cell Blue except the Red sources. At a leaf (Level 0) a
// destination is judged by its first candidate: the clone when there is one, else the jump from
// the first source in the scan (12 before 22 and 36).
//
// At Level 1 every candidate is judged through a recursive call. The clone fills the board with
// 37 Blue pieces left: worth -127, recorded as the root's first candidate all the same. A jump
// empties its source s, and Blue's clone back into s turns the Red pieces next to s: one for
// s = 12 (on 18) and s = 36 (on 30), three for s = 22 (16, 23, 30). Red has 11 pieces and Blue 37
// after the jump, so the jumps from 12 and 36 are worth -(26 + 2 + 1) = -29, the one from 22
// -33; the jump from 12 replaces the clone and the equal one from 36 does not.
TEST(ReferenceSearch, LeafJudgesOnlyTheCloneOrTheFirstJump) {
  BoardCells jumpsOnly = MakeBoard({12, 22, 36}, {}, kBlue);
  jumpsOnly[24] = kEmpty;
  BoardCells withClone = MakeBoard({12, 22, 25, 36}, {}, kBlue);
  withClone[24] = kEmpty;
  ASSERT_EQ(LegalMoves(jumpsOnly, kRed).size(), 3u);
  ASSERT_EQ(LegalMoves(withClone, kRed).size(), 4u);
  // Jumps only: diff 3 - 45 = -42, 8 captured: newDiff -26. With the clone: 4 - 44 + 14 + 1.
  ExpectCase({"jumps only", jumpsOnly, kRed, 0, 12, 24, 26, 1});
  ExpectCase({"clone and jumps", withClone, kRed, 0, kClone, 24, 25, 1});
  ExpectCase({"jumps only", jumpsOnly, kRed, 1, 12, 24, 29, 1 + 3});
  ExpectCase({"clone and jumps", withClone, kRed, 1, 12, 24, 29, 1 + 4});
}

TEST(ReferenceSearch, AbortRaisedBeforeTheStartStopsAtTheFirstEmptyDestination) {
  const BoardCells board = test::InitialBoard();
  for (int level = 0; level <= 6; ++level) {
    std::atomic<std::uint8_t> abort{1};
    reference::Search search(abort);
    const SearchOutcome outcome = search.Run(board, kBlue, level);
    EXPECT_TRUE(outcome.Aborted) << level;
    EXPECT_EQ(outcome.Nodes, 1u) << level;
    EXPECT_EQ(search.SearchBoard, board) << level;
    EXPECT_EQ(search.SearchDepth, 0) << level;
    EXPECT_EQ(abort.load(), 1) << "the search leaves AbortSearch set";
  }
}

// The first seeded random full-ish board with exactly `empty` empty cells where both sides can
// move.
BoardCells Endgame(int empty, unsigned seed) {
  SeededRandom rng(seed);
  for (;;) {
    BoardCells board = test::RandomBoard(rng, 0);
    const std::vector<int> cells = test::ShuffledOtherCells({}, rng);
    for (int i = 0; i < empty; ++i) board[cells[i]] = kEmpty;
    if (SideCanMove(board, kRed) && SideCanMove(board, kBlue)) return board;
  }
}

struct AbortCase {
  std::string name;
  BoardCells board;
  int side;
  int level;
  int trials;
};

// AbortSearch raised from another thread at seeded random moments spread over the length of one
// search. Whatever the moment, the search returns with SearchBoard as copied and SearchDepth 0;
// a search that completed anyway gives the normal result, and the next search with the flag
// cleared gives the same move, score and node count as one never aborted.
TEST(ReferenceSearch, AbortAtRandomMomentsLeavesTheBoardAndTheNextSearchUnchanged) {
  std::vector<AbortCase> cases;
  const BoardCells initial = test::InitialBoard();
  cases.push_back({"initial", initial, kBlue, 1, 10});
  cases.push_back({"initial", initial, kBlue, 2, 20});
  cases.push_back({"initial", initial, kBlue, 3, 6});
  for (unsigned seed : {11u, 12u}) {
    const Position played = RandomGame(seed, 10);
    cases.push_back({"midgame " + std::to_string(seed), played.board, played.side, 2, 15});
  }
  // Endgames: few empty cells let the deep levels finish quickly.
  cases.push_back({"3 empty cells", Endgame(3, 77), kBlue, 4, 10});
  cases.push_back({"1 empty cell", Endgame(1, 78), kBlue, 5, 20});
  cases.push_back({"1 empty cell", Endgame(1, 79), kRed, 6, 20});

  SeededRandom rng(2718);
  int abortedTotal = 0;
  for (const AbortCase& c : cases) {
    const std::string what = c.name + ", level " + std::to_string(c.level);
    std::atomic<std::uint8_t> abort{0};
    reference::Search search(abort);
    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome clean = search.Run(c.board, c.side, c.level);
    // Only used to spread the moments of the abort over one search; nothing is timed.
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    ASSERT_FALSE(clean.Aborted) << what;
    for (int trial = 0; trial < c.trials; ++trial) {
      abort.store(0);
      const auto delay =
          std::chrono::microseconds(rng.Below(static_cast<int>(length + length / 5 + 2)));
      std::thread raiser([&abort, delay] {
        std::this_thread::sleep_for(delay);
        abort.store(1);
      });
      const SearchOutcome outcome = search.Run(c.board, c.side, c.level);
      raiser.join();
      EXPECT_EQ(search.SearchBoard, c.board) << what << ", trial " << trial;
      EXPECT_EQ(search.SearchDepth, 0) << what << ", trial " << trial;
      if (!outcome.Aborted) {
        EXPECT_EQ(outcome.FromCell, clean.FromCell) << what;
        EXPECT_EQ(outcome.ToCell, clean.ToCell) << what;
        EXPECT_EQ(outcome.SearchScore, clean.SearchScore) << what;
        continue;
      }
      ++abortedTotal;
      abort.store(0);
      const SearchOutcome again = search.Run(c.board, c.side, c.level);
      EXPECT_FALSE(again.Aborted) << what;
      EXPECT_EQ(again.FromCell, clean.FromCell) << what << ", trial " << trial;
      EXPECT_EQ(again.ToCell, clean.ToCell) << what << ", trial " << trial;
      EXPECT_EQ(again.SearchScore, clean.SearchScore) << what << ", trial " << trial;
      EXPECT_EQ(again.Nodes, clean.Nodes) << what << ", trial " << trial;
      EXPECT_EQ(search.SearchBoard, c.board) << what;
    }
  }
  RecordProperty("aborted_searches", abortedTotal);
  std::printf("%d of the searches were aborted\n", abortedTotal);
}

}  // namespace
}  // namespace morvane
