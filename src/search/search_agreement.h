// The fast search is right when it hands back what the plain search does on the same position:
// the same FromCell, ToCell and SearchScore, without being cut short. The tests, the sweep and
// the bench all judge it here.
#pragma once

#include <string>

#include "game/position_text.h"
#include "search/fast_search.h"
#include "search/reference_search.h"

namespace morvane {

struct SearchAgreement {
  SearchOutcome reference;
  SearchOutcome fast;
  bool agree = false;
};

bool SameAnswer(const SearchOutcome& fast, const SearchOutcome& reference);

// Runs both searches from start values other than the defaults, so that a side without a move
// shows whether they were kept.
SearchAgreement CompareSearches(reference::Search& reference, FastSearch& fast,
                                const Position& position, int level);

// "reference 17 33 -3, fast 17 33 -3": FromCell, ToCell and SearchScore of each.
std::string DescribeAnswers(const SearchAgreement& agreement);

}  // namespace morvane
