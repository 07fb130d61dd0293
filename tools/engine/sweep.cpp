/*
 * Runs two searches on positions made from consecutive seeds and counts where their answers
 * differ. PositionFor turns a seed into a position, a family and the deepest level to try;
 * RunSweep compares the searches at each level up to that one, prints mismatches as they occur and
 * keeps a tally per family. Both search objects are created once and serve the whole run.
 */
#include "sweep.h"

#include <atomic>
#include <string>

#include "game/random_play.h"
#include "search/score_rules.h"
#include "search/search_agreement.h"

namespace morvane {

namespace {

struct Tally {
  const char* name;
  std::uint64_t positions = 0;
  std::uint64_t searches = 0;
  std::uint64_t nothingFound = 0;
  std::uint64_t mismatches = 0;
};

// The order must match the names in RunSweep's tallies, which are indexed by family. kFamilies is
// the number of families, not one of them.
enum FamilyIndex { kGame, kFew, kFullBoard, kThinned, kFamilies };

// A position for the seed and the deepest level at which the plain search stays well under a
// second on it.
Position PositionFor(std::uint64_t seed, FamilyIndex& family, int& lastLevel) {
  SeededRandom random(seed * 7919 + 1);
  // Families take turns: seed 10 gives 10 % 4 = 2, kFullBoard, and four seeds in a row cover all
  // four.
  family = static_cast<FamilyIndex>(seed % kFamilies);
  switch (family) {
    case kGame: {
      const int plies = random.Below(60);
      lastLevel = plies < 6 ? 3 : 2;
      return RandomGame(seed, plies);
    }
    case kFew: {
      const int empties = 1 + random.Below(8);
      // Indexed by empties, so entry 0 is only a filler. One empty cell is searched to level 6,
      // eight only to level 3.
      static constexpr int kLevelFor[9] = {0, 6, 5, 4, 4, 3, 3, 3, 3};
      lastLevel = kLevelFor[empties];
      return RandomFill(seed, empties);
    }
    case kFullBoard: {
      const int empties = 1 + random.Below(2);
      lastLevel = empties == 1 ? 6 : 5;
      return RandomFillWithCounts(seed, empties, 20 + random.Below(10));
    }
    default: {
      const int empties = 3 + random.Below(5);
      Position position = RandomFill(seed, empties);
      const int side = random.Below(2) == 0 ? position.side : OtherSide(position.side);
      ThinOut(position, side, 1 + random.Below(3));
      lastLevel = empties <= 4 ? 4 : 3;
      return position;
    }
  }
}

}  // namespace

int RunSweep(std::uint64_t firstSeed, int count, std::ostream& out) {
  Tally tallies[kFamilies] = {
      {"random game"}, {"few empty cells"}, {"full-board ending"}, {"one side thinned"}};
  std::atomic<std::uint8_t> abort{0};
  FastSearch fast(abort);
  reference::Search reference(abort);
  for (int i = 0; i < count; ++i) {
    const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
    FamilyIndex family;
    int lastLevel;
    const Position position = PositionFor(seed, family, lastLevel);
    Tally& tally = tallies[family];
    ++tally.positions;
    for (int level = 0; level <= lastLevel; ++level) {
      const SearchAgreement result = CompareSearches(reference, fast, position, level);
      ++tally.searches;
      // Counted from the plain search's score, whether or not the fast one agrees.
      tally.nothingFound += result.reference.SearchScore == kStuckScore;
      if (!result.agree) {
        ++tally.mismatches;
        out << "MISMATCH seed " << seed << " level " << level << " \"" << FormatPosition(position)
            << "\": " << DescribeAnswers(result) << "\n";
      }
    }
  }
  std::uint64_t mismatches = 0;
  for (const Tally& t : tallies) {
    out << t.name << ": " << t.positions << " positions, " << t.searches << " searches, "
        << t.nothingFound << " with nothing found at the root, " << t.mismatches << " mismatches\n";
    mismatches += t.mismatches;
  }
  return mismatches == 0 ? 0 : 1;
}

}  // namespace morvane
