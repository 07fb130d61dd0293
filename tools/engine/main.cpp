// morvane-engine: answers for the rules and the search from the shell.
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench.h"
#include "game/moves.h"
#include "game/position_text.h"
#include "game/rules.h"
#include "game/shown_text.h"
#include "search/fast_perft.h"
#include "search/fast_search.h"
#include "search/reference_search.h"
#include "sweep.h"

namespace {

using namespace morvane;

// Exit statuses besides 0; bench and sweep also exit 1 on a mismatch.
constexpr int kOutputError = 1;
constexpr int kUsageError = 2;
// Returned by RunSearch after "no move" has gone to stdout. It is an answer rather than an error,
// so nothing is written to stderr.
constexpr int kNoMove = 3;

// A std::string built at start-up, because kMaxPerftDepth is spliced into it; the limit shown is
// then the one RunPerft checks. The level range 0-6 is typed by hand here and again in RunSearch,
// so the two must change together.
const std::string kHelp =
    "usage: morvane-engine COMMAND ...\n"
    "\n"
    "  perft POSITION DEPTH              how many move sequences of exactly DEPTH plies there\n"
    "                                    are; DEPTH 0 to " +
    std::to_string(kMaxPerftDepth) +
    ", as deeper counts could pass 2^64\n"
    "  search [--reference] POSITION LEVEL\n"
    "                                    the computer's move at LEVEL (0-6): prints\n"
    "                                    FROM TO SCORE NODES MS (FROM 255 for a clone);\n"
    "                                    SCORE counts for the side that does not move (the\n"
    "                                    mover's value negated): -1 means the mover comes out\n"
    "                                    one piece ahead at the end of the line searched;\n"
    "                                    a side with no legal move gives the one line\n"
    "                                    \"no move\" and exit status 3;\n"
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
    "  \"r.....b...................................b.....r r\"\n"
    "\n"
    "Exit status: 0 done; 1 the output could not be written (or a mismatch, see above);\n"
    "2 bad input, said in one line on stderr; 3 no move (search).\n";

// Returns the status so that a caller can report and leave in one statement. It is called before a
// command has printed anything, so bad input leaves stdout empty.
int Fail(const std::string& message) {
  std::cerr << "morvane-engine: " << message << "\n";
  return kUsageError;
}

// An argument as it is echoed in a message: quoted, escaped and cut.
std::string Quoted(std::string_view arg) {
  return "'" + ShownText(arg) + "'";
}

// A full disk or a closed stdout must not pass for success: the answer is only given once it is
// written.
int Finish(int status) {
  // Cleared so that a nonzero value after the flush does not come from some earlier, unrelated
  // call. The reason can still be 0 when the stream fails, and the message then leaves the cause
  // out.
  errno = 0;
  std::cout.flush();
  // The stream keeps its failed state, so this also catches a write that went wrong earlier in the
  // command. On failure the command's own status is dropped: a search that ended with 3 exits with
  // 1 if "no move" could not be written.
  if (std::cout) return status;
  const int reason = errno;
  std::cerr << "morvane-engine: cannot write the output"
            << (reason ? std::string(": ") + std::strerror(reason) : std::string()) << "\n";
  return kOutputError;
}

// Accepts the text only if all of it is one decimal int. "3x" stops short of the end, while "", "
// 3" and "+3" do not parse, and a value too large for int sets ec. A minus sign is accepted, so
// callers check the range themselves.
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
  // A board of exactly kCells characters followed by a one-character argument is read as board and
  // side. For perft BOARD r 4 the text becomes "BOARD r" and i is left on the 4. A position quoted
  // as one argument is longer than kCells, so the argument after it stays in place for the depth
  // or level.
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
  if (!depth || *depth < 0 || *depth > kMaxPerftDepth)
    return Fail("DEPTH must be a whole number 0 to " + std::to_string(kMaxPerftDepth));
  // By now i is past everything that was used, so whatever remains is surplus. Checking here,
  // before the count, means a mistyped command fails at once instead of after a long run.
  if (i != args.size()) return Fail("unexpected argument " + Quoted(args[i]));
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
  if (i != args.size()) return Fail("unexpected argument " + Quoted(args[i]));
  // Settled before either search is created, so neither is run for a side without a move and the
  // fast one's table is not allocated for nothing. Bad arguments have been refused by now, so they
  // are reported even for such a position.
  if (!SideCanMove(position->board, position->side)) {
    std::cout << "no move\n";
    return kNoMove;
  }

  // This command never sets the flag, so a search runs until it is done. It is declared ahead of
  // both search objects and so outlives them.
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
  // The cast cuts off fractions: 1.9 ms prints as 1, and a search shorter than a millisecond
  // prints as 0.
  const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  // The int conversions make the fields print as numbers even where their type is byte-sized,
  // which a stream would write as a character.
  std::cout << (outcome.FromCell == kNoCell ? 255 : int{outcome.FromCell}) << ' '
            << int{outcome.ToCell} << ' ' << int{outcome.SearchScore} << ' ' << outcome.Nodes << ' '
            << ms << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program name, so args[0] is the command and the Run functions start reading at index
  // 1.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Fail("missing COMMAND; see --help");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    if (args.size() != 1) return Fail(command + " takes no arguments");
    std::cout << kHelp;
    return Finish(0);
  }
  if (command == "perft") return Finish(RunPerft(args));
  if (command == "search") return Finish(RunSearch(args));
  if (command == "sweep") {
    if (args.size() != 3) return Fail("sweep takes FIRST-SEED and COUNT");
    const auto first = ParseInt(args[1]);
    const auto count = ParseInt(args[2]);
    // The sign is checked before the cast below, which would turn -1 into a huge unsigned seed. A
    // COUNT of 0 is allowed: the sweep then prints tallies of zero and reports success.
    if (!first || *first < 0 || !count || *count < 0)
      return Fail("FIRST-SEED and COUNT must be whole numbers, 0 or more");
    return Finish(RunSweep(static_cast<std::uint64_t>(*first), *count, std::cout));
  }
  if (command == "bench") {
    if (args.size() != 1) return Fail("bench takes no arguments");
    return Finish(RunBench(std::cout));
  }
  // Like the other usage errors in main, this skips Finish, since stdout has nothing to flush.
  return Fail("unknown command " + Quoted(command) + "; see --help");
}
