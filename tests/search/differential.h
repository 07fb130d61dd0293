// Runs the fast search and the plain one on the same position and compares what they hand back.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/position_text.h"
#include "search/score_rules.h"
#include "search/search_agreement.h"

namespace morvane {

class Differential {
 public:
  // Counts a mismatch and reports the position so that it can be rerun with morvane-engine.
  void Compare(const Position& position, int level, const std::string& family) {
    const SearchAgreement result = CompareSearches(reference_, fast_, position, level);
    ++compared_;
    if (result.reference.SearchScore == kStuckScore) ++nothingFound_;
    if (!result.agree) ++mismatches_;
    EXPECT_TRUE(result.agree) << family << ": \"" << FormatPosition(position) << "\" level "
                              << level << ": " << DescribeAnswers(result);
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
