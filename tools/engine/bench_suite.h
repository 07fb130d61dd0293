// The benchmark's fixed positions, and its signature: the fast search's nodes over all of them at
// every level, the same on every run and machine as long as the search visits the same tree.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "game/position_text.h"

namespace morvane {

class FastSearch;

constexpr int kBenchLevels = 7;

struct BenchStage {
  const char* name;
  std::vector<Position> positions;
};

// The opening, middle and endgame stages; writes how each position was made to `out`.
std::vector<BenchStage> BenchSuite(std::ostream& out);

std::uint64_t BenchSignature(FastSearch& search);

}  // namespace morvane
