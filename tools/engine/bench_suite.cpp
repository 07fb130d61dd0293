/*
 * Builds the benchmark's fixed positions and adds up the fast search's node counts over them.
 * BenchSuite makes each position from a hard-coded seed, printing the recipes first and then the
 * finished positions as text. BenchSignature builds the same suite again with that printout
 * discarded, and runs the caller's search on it at each level.
 */
#include "bench_suite.h"

#include <sstream>

#include "game/random_play.h"
#include "search/fast_search.h"

namespace morvane {

// Seeds and lengths are part of the suite: changing them changes the signature.
std::vector<BenchStage> BenchSuite(std::ostream& out) {
  std::vector<BenchStage> stages = {{"opening", {}}, {"middle", {}}, {"endgame", {}}};
  for (int i = 0; i < 8; ++i) {
    const int plies = 2 + i;
    stages[0].positions.push_back(RandomGame(100 + i, plies));
    out << "  opening " << i << ": RandomGame(seed " << 100 + i << ", " << plies << " plies)\n";
  }
  for (int i = 0; i < 12; ++i) {
    // Lengths go from 14 plies at i = 0 to 36 at i = 11.
    const int plies = 14 + 2 * i;
    stages[1].positions.push_back(RandomGame(200 + i, plies));
    out << "  middle  " << i << ": RandomGame(seed " << 200 + i << ", " << plies << " plies)\n";
  }
  for (int i = 0; i < 8; ++i) {
    const int empties = 6 + i;
    stages[2].positions.push_back(RandomFill(300 + i, empties));
    out << "  endgame " << i << ": RandomFill(seed " << 300 + i << ", " << empties
        << " empty cells)\n";
  }
  for (const BenchStage& stage : stages)
    for (const Position& p : stage.positions)
      out << "    " << stage.name << " \"" << FormatPosition(p) << "\"\n";
  return stages;
}

std::uint64_t BenchSignature(FastSearch& search) {
  std::ostringstream ignored;
  std::uint64_t signature = 0;
  // One search object does all the runs, so this loop order also fixes what it has searched before
  // each one.
  for (const BenchStage& stage : BenchSuite(ignored))
    for (int level = 0; level < kBenchLevels; ++level)
      for (const Position& p : stage.positions)
        signature += search.Run(p.board, p.side, level).Nodes;
  return signature;
}

}  // namespace morvane
