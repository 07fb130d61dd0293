#include <gtest/gtest.h>

#include "game/game_state.h"
#include "search/reference_search.h"

namespace morvane {
namespace {

struct InitialCase {
  int side;
  int level;
  int from;
  int to;
  int score;
};

TEST(ReferenceSearch, InitialPositionAtLowLevels) {
  const InitialCase cases[] = {
      {kBlue, 0, kNoCell, 5, -1}, {kBlue, 1, kNoCell, 5, 0}, {kBlue, 2, kNoCell, 5, -1},
      {kBlue, 3, kNoCell, 5, 0},  {kRed, 0, kNoCell, 1, -1},
  };
  GameState state;
  SetInitialPosition(state);
  for (const InitialCase& c : cases) {
    std::atomic<std::uint8_t> abort{0};
    reference::Search search(abort);
    const SearchOutcome outcome = search.Run(state.Board, c.side, c.level);
    EXPECT_FALSE(outcome.Aborted);
    EXPECT_EQ(outcome.FromCell, c.from) << "side " << c.side << " level " << c.level;
    EXPECT_EQ(outcome.ToCell, c.to) << "side " << c.side << " level " << c.level;
    EXPECT_EQ(outcome.SearchScore, c.score) << "side " << c.side << " level " << c.level;
    EXPECT_EQ(search.SearchBoard, state.Board);
    EXPECT_EQ(search.SearchDepth, 0);
  }
}

}  // namespace
}  // namespace morvane
