// AbortSearch raised from another thread at a random moment: the search returns soon with Aborted,
// leaves the position alone, and the next search answers as if nothing had happened.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "game/random_play.h"
#include "search/fast_search.h"

namespace morvane {
namespace {

TEST(FastSearchAbort, RaisedAtRandomMomentsLeavesNoTrace) {
  std::atomic<std::uint8_t> abort{0};
  FastSearch search(abort, std::size_t{8} << 20);
  std::atomic<std::uint8_t> neverAbort{0};
  FastSearch clean(neverAbort, std::size_t{8} << 20);
  SeededRandom random(77);
  // A loaded machine wakes the raiser late and fewer runs are cut short: such a run goes on with
  // further positions, so the aborted path is always taken often enough to be judged. Two busy
  // cores under the whole suite have cut short as few as 7 of 96 such runs.
  constexpr int kPositions = 24;
  constexpr int kMostPositions = 16 * kPositions;
  constexpr int kAbortedWanted = 9;
  int aborted = 0;
  for (int i = 0; i < kPositions || (aborted < kAbortedWanted && i < kMostPositions); ++i) {
    const Position position = RandomGame(500 + i, 10 + i % 20);
    const BoardCells before = position.board;
    const int level = 5 + i % 2;
    const auto cleanStart = std::chrono::steady_clock::now();
    const SearchOutcome want = clean.Run(position.board, position.side, level);
    const auto cleanTime = std::chrono::steady_clock::now() - cleanStart;
    ASSERT_FALSE(want.Aborted);

    // Somewhere within the time the search takes, so that most runs are cut short.
    abort = 0;
    const auto delay = cleanTime * random.Below(100) / 100;
    std::chrono::steady_clock::time_point raisedAt;
    std::thread raiser([&] {
      std::this_thread::sleep_for(delay);
      raisedAt = std::chrono::steady_clock::now();
      abort = 1;
    });
    const SearchOutcome got = search.Run(position.board, position.side, level);
    const auto returnedAt = std::chrono::steady_clock::now();
    raiser.join();
    EXPECT_EQ(position.board, before);
    if (got.Aborted) {
      ++aborted;
      // Generous, so that a loaded machine does not fail it; an unpolled loop takes seconds.
      EXPECT_LT(returnedAt - raisedAt, std::chrono::milliseconds(200));
    } else {
      EXPECT_EQ(got.FromCell, want.FromCell);
      EXPECT_EQ(got.ToCell, want.ToCell);
      EXPECT_EQ(got.SearchScore, want.SearchScore);
    }

    // The flag stays raised until someone lowers it: a search then aborts at once.
    EXPECT_TRUE(search.Run(position.board, position.side, level).Aborted);
    abort = 0;
    const SearchOutcome again = search.Run(position.board, position.side, level);
    EXPECT_FALSE(again.Aborted);
    EXPECT_EQ(again.FromCell, want.FromCell);
    EXPECT_EQ(again.ToCell, want.ToCell);
    EXPECT_EQ(again.SearchScore, want.SearchScore);
    EXPECT_EQ(again.Nodes, want.Nodes);
  }
  EXPECT_GE(aborted, kAbortedWanted);
}

}  // namespace
}  // namespace morvane
