// morvane-engine: answers for the rules and the search from the shell.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench.h"
#include "game/moves.h"
#include "game/position_text.h"
#include "search/fast_perft.h"
#include "search/fast_search.h"
#include "search/reference_search.h"
#include "sweep.h"

namespace {

using namespace morvane;

constexpr int kUsageError = 2;

const char* const kHelp =
    "usage: morvane-engine COMMAND ...\n"
    "\n"
    "  perft POSITION DEPTH              how many move sequences of exactly DEPTH plies there are\n"
    "  search [--reference] POSITION LEVEL\n"
    "                                    the computer's move at LEVEL (0-6): prints\n"
    "                                    FROM TO SCORE NODES MS (FROM 255 for a clone);\n"
    "                                    --reference: the plain exhaustive search instead of\n"
    "                                    the fast one (same move and score, far slower)\n"
    "  bench                             the fast search on a fixed suite at every level, the\n"
    "                                    plain one up to level 3 with the speed ratio, a perft\n"
    "                                    timing and a signature (total nodes) that is the same\n"
    "                                    on every run and machine; exits 1 on a mismatch\n"
    "  sweep FIRST-SEED COUNT            the fast search against the plain one on COUNT seeded\n"
    "                                    positions (games, endgames, full boards, thinned\n"
    "                                    sides) at every level the plain one does quickly;\n"
    "                                    prints each mismatch and a tally, exits 1 on one\n"
    "  --help                            this text\n"
    "\n"
    "POSITION: 49 cells row by row from the top-left, '.' empty, 'r' Red, 'b' Blue, then a\n"
    "space and the side to move, 'r' or 'b'; quote it, or give the side as its own argument.\n"
    "The initial position with Red to move:\n"
    "  \"r.....b...................................b.....r r\"\n";

// Arguments are echoed in messages; control characters are shown as \xNN so a message stays one
// line.
int Fail(const std::string& message) {
  std::string line;
  for (unsigned char ch : message) {
    if (ch < 0x20 || ch == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", ch);
      line += escaped;
    } else {
      line += static_cast<char>(ch);
    }
  }
  std::cerr << "morvane-engine: " << line << "\n";
  return kUsageError;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Takes the position from args[i] (with the side inside it or in args[i + 1]); advances i.
std::optional<Position> TakePosition(const std::vector<std::string>& args, std::size_t& i,
                                     std::string& error) {
  if (i >= args.size()) {
    error = "missing POSITION";
    return std::nullopt;
  }
  std::string text = args[i++];
  if (text.size() == static_cast<std::size_t>(kCells) && i < args.size() && args[i].size() == 1) {
    text += ' ';
    text += args[i++];
  }
  return ParsePosition(text, error);
}

int RunPerft(const std::vector<std::string>& args) {
  std::size_t i = 1;
  std::string error;
  const auto position = TakePosition(args, i, error);
  if (!position) return Fail(error);
  if (i >= args.size()) return Fail("missing DEPTH");
  const auto depth = ParseInt(args[i++]);
  if (!depth || *depth < 0 || *depth > 20) return Fail("DEPTH must be a whole number 0 to 20");
  if (i != args.size()) return Fail("unexpected argument '" + args[i] + "'");
  std::cout << FastPerft(position->board, position->side, *depth) << "\n";
  return 0;
}

int RunSearch(const std::vector<std::string>& args) {
  std::size_t i = 1;
  bool reference = false;
  if (i < args.size() && args[i] == "--reference") {
    reference = true;
    ++i;
  }
  std::string error;
  const auto position = TakePosition(args, i, error);
  if (!position) return Fail(error);
  if (i >= args.size()) return Fail("missing LEVEL");
  const auto level = ParseInt(args[i++]);
  if (!level || *level < 0 || *level > 6) return Fail("LEVEL must be a whole number 0 to 6");
  if (i != args.size()) return Fail("unexpected argument '" + args[i] + "'");

  std::atomic<std::uint8_t> abort{0};
  SearchOutcome outcome;
  std::chrono::steady_clock::duration elapsed{};
  if (reference) {
    reference::Search search(abort);
    const auto start = std::chrono::steady_clock::now();
    outcome = search.Run(position->board, position->side, *level);
    elapsed = std::chrono::steady_clock::now() - start;
  } else {
    FastSearch search(abort);  // the table is allocated here, outside the timed search
    const auto start = std::chrono::steady_clock::now();
    outcome = search.Run(position->board, position->side, *level);
    elapsed = std::chrono::steady_clock::now() - start;
  }
  const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  std::cout << (outcome.FromCell == kNoCell ? 255 : int{outcome.FromCell}) << ' '
            << int{outcome.ToCell} << ' ' << int{outcome.SearchScore} << ' ' << outcome.Nodes << ' '
            << ms << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Fail("missing COMMAND; see --help");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kHelp;
    return 0;
  }
  if (command == "perft") return RunPerft(args);
  if (command == "search") return RunSearch(args);
  if (command == "sweep") {
    if (args.size() != 3) return Fail("sweep takes FIRST-SEED and COUNT");
    const auto first = ParseInt(args[1]);
    const auto count = ParseInt(args[2]);
    if (!first || *first < 0 || !count || *count < 0)
      return Fail("FIRST-SEED and COUNT must be whole numbers, 0 or more");
    return RunSweep(static_cast<std::uint64_t>(*first), *count, std::cout);
  }
  if (command == "bench") {
    if (args.size() != 1) return Fail("bench takes no arguments");
    return RunBench(std::cout);
  }
  return Fail("unknown command '" + command + "'; see --help");
}
