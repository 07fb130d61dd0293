/*
 * Times the fast search over a suite of positions at each level and prints one row per level and
 * stage. Up to Level 3 it also runs the reference search on the same positions, compares the
 * answers and reports how much faster the fast one is. A perft timing follows, then the mismatch
 * count and the node signature. Only mismatches affect the return value; timings are for reading.
 */
#include "bench.h"

#include "bench_suite.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/random_play.h"
#include "search/fast_perft.h"
#include "search/fast_search.h"
#include "search/reference_search.h"
#include "search/search_agreement.h"

namespace morvane {

namespace {

// The plain search takes about a second at Level 3 in the middle game and a minute at Level 4.
constexpr int kLastReferenceLevel = 3;
// Converts to floating-point milliseconds, so times below one millisecond keep their fraction.
double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Takes its own copy because it sorts. The list must not be empty; an even count averages the
// middle two, so 1, 3, 4, 10 gives 3.5.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

int RunBench(std::ostream& out) {
  out << "suite (morvane-engine search POSITION LEVEL reruns any of them):\n";
  const std::vector<BenchStage> stages = BenchSuite(out);

  // Both searches refer to this flag, and it stays 0 here, so this function never asks them to
  // stop.
  std::atomic<std::uint8_t> abort{0};
  FastSearch fast(abort);
  reference::Search reference(abort);
  // Sums the fast search's nodes over all levels and stages. Unlike the timings it does not depend
  // on the machine's speed, so a changed value points to a change in the search or the suite.
  std::uint64_t signature = 0;
  int mismatches = 0;

  out << "\nlevel stage    positions        nodes  median ms     max ms | reference median ms"
         "  total ms   ratio\n";
  for (int level = 0; level < kBenchLevels; ++level) {
    double levelFast = 0;
    double levelReference = 0;
    for (const BenchStage& stage : stages) {
      std::uint64_t nodes = 0;
      std::vector<double> times;
      double fastTotal = 0;
      std::vector<double> referenceTimes;
      double referenceTotal = 0;
      for (const Position& p : stage.positions) {
        // The clock is read directly around the search, which leaves the bookkeeping and printing
        // out of the measurement.
        auto start = std::chrono::steady_clock::now();
        const SearchOutcome got = fast.Run(p.board, p.side, level);
        const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
        times.push_back(ms);
        fastTotal += ms;
        nodes += got.Nodes;
        // Above the last reference level the list of reference times stays empty, and that later
        // leaves those columns out of the row.
        if (level > kLastReferenceLevel) continue;
        start = std::chrono::steady_clock::now();
        const SearchOutcome want = reference.Run(p.board, p.side, level);
        const double referenceMs = Milliseconds(std::chrono::steady_clock::now() - start);
        referenceTimes.push_back(referenceMs);
        referenceTotal += referenceMs;
        if (!SameAnswer(got, want)) {
          ++mismatches;
          // The position is printed in full so that the failing search can be repeated alone; the
          // run goes on to count further mismatches.
          out << "MISMATCH level " << level << " \"" << FormatPosition(p) << "\"\n";
        }
      }
      signature += nodes;
      char line[200];
      // The node count is cast because the type behind uint64_t varies by platform, while %llu
      // needs unsigned long long. Median and max_element both rely on the stage having at least
      // one position.
      std::snprintf(line, sizeof line, "%5d %-8s %9zu %12llu %10s %10s", level, stage.name,
                    stage.positions.size(), static_cast<unsigned long long>(nodes),
                    Fixed(Median(times), 3).c_str(),
                    Fixed(*std::max_element(times.begin(), times.end()), 3).c_str());
      out << line;
      if (!referenceTimes.empty()) {
        // The ratio divides total times, not medians: 500 ms against 2 ms prints 250. A fast total
        // of zero prints a dash.
        std::snprintf(line, sizeof line, " | %19s %9s %7s",
                      Fixed(Median(referenceTimes), 3).c_str(), Fixed(referenceTotal, 1).c_str(),
                      fastTotal > 0 ? Fixed(referenceTotal / fastTotal, 0).c_str() : "-");
        out << line;
      }
      // Flushing after each row shows progress while the slower levels are still running.
      out << "\n" << std::flush;
      levelFast += fastTotal;
      levelReference += referenceTotal;
    }
    if (level <= kLastReferenceLevel) {
      out << "      level " << level << " all stages: reference " << Fixed(levelReference, 1)
          << " ms, fast " << Fixed(levelFast, 2) << " ms, ratio "
          << Fixed(levelReference / levelFast, 0) << "\n";
    }
  }

  const Position initial = RandomGame(0, 0);
  const auto start = std::chrono::steady_clock::now();
  // The count is printed with its time but not checked here.
  const std::uint64_t perft = FastPerft(initial.board, initial.side, 5);
  const double perftMs = Milliseconds(std::chrono::steady_clock::now() - start);
  out << "\nperft initial position depth 5: " << perft << " in " << Fixed(perftMs, 1) << " ms\n";
  out << "reference mismatches: " << mismatches << "\n";
  out << "signature: " << signature << "\n";
  // Returns 0 when the compared answers all agree and 1 otherwise.
  return mismatches == 0 ? 0 : 1;
}

}  // namespace morvane
