// morvane-engine from the outside: bad input gives one line on stderr and exit status 2, good
// input the answers of the rules and the search.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/boards.h"
#include "game/moves.h"
#include "game/position_text.h"
#include "game/random_play.h"

namespace morvane {
namespace {

// A run ended by a signal leaves exited false and status -1, which no real exit status equals,
// since those are 0 to 255. Status 126 or 127 comes from RunEngine's child when it could not set
// up stdout or start the engine.
struct EngineRun {
  bool exited = false;  // false when the program died of a signal
  int status = -1;
  std::string out;
  std::string err;
};

// Closes the file as well, so each handle can be read once; a file from tmpfile is deleted at that
// point.
std::string ReadAll(std::FILE* file) {
  // The child wrote through a duplicate of this file's descriptor, and duplicates share one
  // offset. It therefore stands at the end of the output, and reading without the rewind would
  // give nothing.
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// Where the engine's stdout goes: a file the test reads, a device that is always full, or nowhere
// (closed).
enum class Stdout { kCaptured, kFull, kClosed };

// Runs the engine with `args` (no shell in between) and collects what it printed.
EngineRun RunEngine(const std::vector<std::string>& args, Stdout stdoutTo = Stdout::kCaptured) {
  // Temporary files rather than pipes: nothing is read until the child has ended, and a child that
  // filled a pipe would block while waitpid waited for it.
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::vector<char*> argv;
  std::string program = MORVANE_ENGINE_PATH;
  argv.push_back(program.data());
  // execv takes pointers to writable characters while args is const, so argv points into these
  // copies. The vector must not grow or go away before execv, or the pointers would dangle.
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  // execv finds the end of the list by this null pointer.
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (stdoutTo == Stdout::kCaptured) dup2(fileno(out), 1);
    // Every write to /dev/full fails with "no space left on device", which stands in for a full
    // disk.
    if (stdoutTo == Stdout::kFull && !std::freopen("/dev/full", "w", stdout)) _exit(126);
    // Closed as far as writing goes (EBADF), yet taken: a library preloaded into the engine
    // (faketime's) opens files before main, and the first would land on a free descriptor 1.
    if (stdoutTo == Stdout::kClosed) {
      const int readOnly = open("/dev/null", O_RDONLY);
      if (readOnly < 0 || dup2(readOnly, 1) < 0) _exit(126);
      close(readOnly);
    }
    // Done for every Stdout choice, so the message on stderr can be read even when stdout takes
    // nothing.
    dup2(fileno(err), 2);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and the flushing of stdio
    // buffers that the child inherited from the test process, which would otherwise print the
    // test's pending output twice.
    _exit(127);
  }
  int wstatus = 0;
  // Waiting first also means that both files hold all the engine's output when ReadAll gets them.
  waitpid(pid, &wstatus, 0);
  EngineRun run;
  run.exited = WIFEXITED(wstatus);
  // WEXITSTATUS has a meaning only when WIFEXITED is true.
  run.status = run.exited ? WEXITSTATUS(wstatus) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

// The 49 cells of the opening in index order: Red on 0 and 48, Blue on 6 and 42, as in
// test::InitialBoard. It must stay above the two strings built from it, because constants in one
// source file are initialized from top to bottom.
const std::string kCells = "r.....b...................................b.....r";
// 49 cells, a space and the side make the 51 characters that the messages about a position's
// length speak of.
const std::string kInitialRed = kCells + " r";
const std::string kInitialBlue = kCells + " b";

// Every message fits a terminal line or two, whatever was typed.
constexpr std::size_t kReadableLine = 160;

// The field says holds only the telling part of the message, so the rest of the wording can change
// without touching the table.
struct BadCase {
  std::string name;
  std::vector<std::string> args;
  std::string says;  // part of the message
};

TEST(EngineCli, BadInputGivesOneLineOnStderrAndStatus2) {
  // The four broken positions each replace one character and keep the length at 51, so they get
  // past the length check and reach the check meant for them. Index 49 is the space between cells
  // and side.
  std::string otherChar = kInitialRed;
  otherChar[20] = 'x';
  std::string digitCell = kInitialRed;
  digitCell[0] = '1';
  std::string newlineCell = kInitialRed;
  newlineCell[5] = '\n';
  std::string tabSeparator = kInitialRed;
  tabSeparator[49] = '\t';
  // Bytes outside printable ASCII are expected back as \x and two capital hex digits, so a newline
  // in "pl\nay" shows as \x0A and cannot split the message. The C1 case is written as two literals
  // because a hex escape would otherwise swallow the 2 after \x9B. The last argument, 131071 bytes
  // plus its final null, is 128 KB, the longest single argument Linux usually passes to a program.
  const BadCase cases[] = {
      {"no arguments", {}, "missing COMMAND"},
      {"unknown command", {"play"}, "unknown command 'play'"},
      {"command in capitals", {"PERFT", kInitialRed, "1"}, "unknown command"},
      {"empty command", {""}, "unknown command"},
      {"newline in a command", {"pl\nay"}, "unknown command 'pl\\x0Aay'"},
      {"newline in an extra argument", {"perft", kInitialRed, "1", "a\nb"}, "'a\\x0Ab'"},
      {"perft without position", {"perft"}, "missing POSITION"},
      {"perft without depth", {"perft", kInitialRed}, "missing DEPTH"},
      {"perft, side apart, without depth", {"perft", kCells, "r"}, "missing DEPTH"},
      {"perft depth not a number", {"perft", kInitialRed, "two"}, "DEPTH"},
      {"perft depth negative", {"perft", kInitialRed, "-1"}, "DEPTH"},
      {"perft depth too large", {"perft", kInitialRed, "21"}, "DEPTH"},
      {"perft depth whose count can pass 64 bits", {"perft", kInitialRed, "8"}, "0 to 7"},
      {"perft depth with a sign", {"perft", kInitialRed, "+1"}, "DEPTH"},
      {"perft depth with trailing text", {"perft", kInitialRed, "1x"}, "DEPTH"},
      {"perft depth huge", {"perft", kInitialRed, "99999999999999999999"}, "DEPTH"},
      {"perft extra argument", {"perft", kInitialRed, "1", "2"}, "unexpected argument '2'"},
      {"search without position", {"search"}, "missing POSITION"},
      {"search --reference without position", {"search", "--reference"}, "missing POSITION"},
      {"search without level", {"search", kInitialBlue}, "missing LEVEL"},
      {"level 7", {"search", kInitialBlue, "7"}, "LEVEL must be a whole number 0 to 6"},
      {"level -1", {"search", kInitialBlue, "-1"}, "LEVEL must be a whole number 0 to 6"},
      {"level 100", {"search", kInitialBlue, "100"}, "LEVEL"},
      {"level empty", {"search", kInitialBlue, ""}, "LEVEL"},
      {"level not a number", {"search", kInitialBlue, "x"}, "LEVEL"},
      {"level 1.5", {"search", kInitialBlue, "1.5"}, "LEVEL"},
      {"search extra argument", {"search", kInitialBlue, "1", "r"}, "unexpected argument"},
      {"position one short", {"search", kInitialBlue.substr(1), "0"}, "51 characters"},
      {"position one long", {"search", "." + kInitialBlue, "0"}, "51 characters"},
      {"position empty", {"perft", "", "1"}, "51 characters"},
      {"cells only, side missing", {"perft", kCells}, "51 characters"},
      {"side glued to the cells", {"perft", kCells + "r", "1"}, "51 characters"},
      {"another character", {"perft", otherChar, "1"}, "cell 20 has 'x'"},
      {"a digit as cell", {"perft", digitCell, "1"}, "cell 0"},
      {"a newline as cell", {"perft", newlineCell, "1"}, "cell 5"},
      {"tab instead of space", {"perft", tabSeparator, "1"}, "space"},
      {"side not r or b", {"perft", kCells + " x", "1"}, "side to move"},
      {"side in capitals", {"search", kCells + " B", "1"}, "side to move"},
      {"side apart, not r or b", {"search", kCells, "R", "1"}, "side to move"},
      {"side apart missing, level taken for it", {"search", kCells, "3"}, "side to move"},
      {"help with an argument", {"--help", "extra"}, "--help takes no arguments"},
      {"short help with an argument", {"-h", "perft"}, "-h takes no arguments"},
      {"C1 control byte in a command",
       {"\xC2\x9B"
        "2J"},
       "unknown command '\\xC2\\x9B2J'"},
      {"DEL and a top byte in an extra argument",
       {"perft", kInitialRed, "1", "\x7f\xff"},
       "'\\x7F\\xFF'"},
      {"an argument of 128 KB", {std::string(128 * 1024 - 1, 'p')}, "... (131071 bytes)'"},
  };
  for (const BadCase& c : cases) {
    const EngineRun run = RunEngine(c.args);
    ASSERT_TRUE(run.exited) << c.name << ": died of a signal";
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    // Must stop the test here: back() on an empty string is undefined.
    ASSERT_FALSE(run.err.empty()) << c.name;
    EXPECT_EQ(run.err.back(), '\n') << c.name;
    // The first newline has to be the last character, which rules out a second line as well as a
    // missing line end.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.name << ": more than one line:\n"
                                                      << run.err;
    EXPECT_EQ(run.err.rfind("morvane-engine: ", 0), 0u) << c.name << ": " << run.err;
    EXPECT_LE(run.err.size(), kReadableLine) << c.name << ": " << run.err.size() << " bytes";
    // The closing newline is left out. A byte such as 0xC2 fails whether char is signed (it is
    // negative, below 0x20) or unsigned (it is above 0x7f).
    for (char ch : run.err.substr(0, run.err.size() - 1))
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << c.name << ": byte " << int{ch} << " in " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
  }
}

// Help that was asked for is a success: it goes to stdout with status 0 and leaves stderr empty,
// unlike the usage errors above.
TEST(EngineCli, HelpDocumentsEveryCommandAndTheFormat) {
  for (const char* flag : {"--help", "-h", "help"}) {
    const EngineRun run = RunEngine({flag});
    ASSERT_TRUE(run.exited) << flag;
    EXPECT_EQ(run.status, 0) << flag;
    EXPECT_EQ(run.err, "") << flag;
    // Each fragment is looked for on its own, so order and layout are free. Taking the sample
    // position from kInitialRed ties the help text to a position that the other tests run.
    for (const char* word : {"usage: morvane-engine",
                             "perft POSITION DEPTH",
                             "search",
                             "--reference",
                             "LEVEL",
                             "0-6",
                             "FROM TO SCORE NODES MS",
                             "255 for a clone",
                             "--help",
                             "POSITION",
                             "'.'",
                             "'r'",
                             "'b'",
                             "side to move",
                             kInitialRed.c_str(),
                             "DEPTH 0 to 7",
                             "2^64",
                             "SCORE counts for the side that does not move",
                             "\"no move\"",
                             "exit status 3",
                             "Exit status"})
      EXPECT_NE(run.out.find(word), std::string::npos) << flag << " does not mention " << word;
  }
}

// Splits at any run of whitespace, so the line's final newline does not end up in the last word.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(EngineCli, PerftOfTheInitialPosition) {
  const EngineRun one = RunEngine({"perft", kInitialRed, "1"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out, "16\n");
  EXPECT_EQ(one.err, "");
  // The side may also come as its own argument.
  EXPECT_EQ(RunEngine({"perft", kCells, "b", "1"}).out, "16\n");
  // Within two plies the two sides' reaches do not meet: 16 x 16.
  EXPECT_EQ(RunEngine({"perft", kInitialRed, "2"}).out, "256\n");
  // At depth 0 no move is made and the position itself is the one leaf.
  EXPECT_EQ(RunEngine({"perft", kInitialRed, "0"}).out, "1\n");
}

// The engine's count is held against PlainPerft called in this process, so the test also covers
// the way from FormatPosition through the command line back to a board. The fixed seed gives the
// same boards on every run.
TEST(EngineCli, PerftMatchesTheLibraryOnRandomPositions) {
  SeededRandom rng(8);
  for (int round = 0; round < 5; ++round) {
    // Rounds 0 to 4 use 20, 35, 50, 65 and 80 percent empty cells, from crowded to open boards;
    // Blue moves in the even rounds and Red in the odd ones.
    const Position position{test::RandomBoard(rng, 20 + round * 15), round % 2 ? kRed : kBlue};
    const EngineRun run = RunEngine({"perft", FormatPosition(position), "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::to_string(PlainPerft(position.board, position.side, 2)) + "\n");
  }
}

// Only FROM, TO and SCORE are compared. NODES and MS follow them in the output, but the time
// differs from run to run.
struct SearchCase {
  std::vector<std::string> args;
  std::string fromToScore;
};

TEST(EngineCli, SearchPrintsTheMove) {
  // The 255 in FROM marks a clone, as the help says: Blue clones from 6 to 5, Red from 0 to 1. The
  // cases also cover --reference and a side given apart from the cells.
  const SearchCase cases[] = {
      {{"search", kInitialBlue, "0"}, "255 5 -1"},
      {{"search", kInitialBlue, "1"}, "255 5 0"},
      {{"search", "--reference", kInitialBlue, "2"}, "255 5 -1"},
      {{"search", kCells, "r", "0"}, "255 1 -1"},
  };
  for (const SearchCase& c : cases) {
    const EngineRun run = RunEngine(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> words = Words(run.out);
    // Stops the test before words[0] to words[2] are read from a shorter answer.
    ASSERT_EQ(words.size(), 5u) << run.out;
    EXPECT_EQ(words[0] + " " + words[1] + " " + words[2], c.fromToScore) << run.out;
  }
}

// A side with no legal move: cells 2 to 48 full of Blue leave Red on 0 and 1 no empty cell.
const std::string kRedStuck = "rr" + std::string(47, 'b') + " r";
// Blue is to move with no piece on the board and no empty cell.
const std::string kFullBoard = std::string(49, 'r') + " b";

// Having no move is an answer and not an error: it goes to stdout, and status 3 lets a script tell
// it from bad input, which is 2. Both searches must say it alike.
TEST(EngineCli, SearchSaysWhenThereIsNoMove) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"search", kRedStuck, "0"},
                                               {"search", "--reference", kRedStuck, "3"},
                                               {"search", kFullBoard, "6"},
                                               {"search", "--reference", kFullBoard, "0"}}) {
    const EngineRun run = RunEngine(args);
    ASSERT_TRUE(run.exited) << args[1];
    EXPECT_EQ(run.status, 3) << args[1];
    EXPECT_EQ(run.out, "no move\n") << args[1];
    EXPECT_EQ(run.err, "") << args[1];
  }
}

// The bad-input cases refuse depth 8, so 7 is the last depth accepted. PlainPerft walks the same
// tree in this process, so the position has to be cheap for both.
TEST(EngineCli, PerftAcceptsTheDeepestSafeDepth) {
  // One empty cell keeps depth 7 cheap.
  const Position p = RandomFill(11, 1);
  const EngineRun run = RunEngine({"perft", FormatPosition(p), "7"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::to_string(PlainPerft(p.board, p.side, 7)) + "\n");
}

TEST(EngineCli, OutputThatCannotBeWrittenFailsWithStatus1) {
  // One command for each kind of output. The search on kRedStuck would normally end with 3, so it
  // shows that a failed write takes precedence over "no move".
  const std::vector<std::string> commands[] = {
      {"perft", kInitialRed, "2"}, {"search", kInitialBlue, "1"},
      {"search", kRedStuck, "1"},  {"--help"},
      {"sweep", "0", "0"},
  };
  // A short output can sit in a buffer until it is flushed, so the failure may appear only at the
  // very end of the engine's run.
  for (Stdout where : {Stdout::kFull, Stdout::kClosed}) {
    for (const std::vector<std::string>& args : commands) {
      const char* how = where == Stdout::kFull ? "full" : "closed";
      const EngineRun run = RunEngine(args, where);
      ASSERT_TRUE(run.exited) << args[0] << " to a " << how << " stdout";
      EXPECT_EQ(run.status, 1) << args[0] << " to a " << how << " stdout";
      EXPECT_EQ(run.err.rfind("morvane-engine: cannot write the output", 0), 0u)
          << args[0] << " to a " << how << " stdout: " << run.err;
      // With an empty err both sides would wrap to the same largest value and agree; the prefix
      // check above is what catches that case.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
  }
  // Bad input keeps its own status when there is nothing to write.
  EXPECT_EQ(RunEngine({"perft", kInitialRed, "x"}, Stdout::kFull).status, 2);
}

}  // namespace
}  // namespace morvane
