// Runs the fast search and the plain one on the same position and compares what they hand back.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/position_text.h"
#include "search/fast_search.h"
#include "search/reference_search.h"
#include "search/score_rules.h"

namespace morvane {

class Differential {
 public:
  // Non-default start values, so that a side without a move shows that they were kept.
  static constexpr std::int8_t kFrom = 17;
  static constexpr std::int8_t kTo = 33;

  // Counts a mismatch and reports the position so that it can be rerun with morvane-engine.
  void Compare(const Position& position, int level, const std::string& family) {
    const SearchOutcome want = reference_.Run(position.board, position.side, level, kFrom, kTo);
    const SearchOutcome got = fast_.Run(position.board, position.side, level, kFrom, kTo);
    ++compared_;
    if (want.SearchScore == kStuckScore) ++nothingFound_;
    const bool same = got.FromCell == want.FromCell && got.ToCell == want.ToCell &&
                      got.SearchScore == want.SearchScore && !got.Aborted;
    if (!same) ++mismatches_;
    EXPECT_TRUE(same) << family << ": \"" << FormatPosition(position) << "\" level " << level
                      << ": reference " << int{want.FromCell} << ' ' << int{want.ToCell} << ' '
                      << int{want.SearchScore} << ", fast " << int{got.FromCell} << ' '
                      << int{got.ToCell} << ' ' << int{got.SearchScore};
  }

  int compared() const { return compared_; }
  int mismatches() const { return mismatches_; }
  int nothingFound() const { return nothingFound_; }

 private:
  std::atomic<std::uint8_t> abort_{0};
  reference::Search reference_{abort_};
  FastSearch fast_{abort_, std::size_t{4} << 20};
  int compared_ = 0;
  int mismatches_ = 0;
  int nothingFound_ = 0;
};

}  // namespace morvane
