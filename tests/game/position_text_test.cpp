// The text form of a position used by morvane-engine.
#include <gtest/gtest.h>

#include <string>

#include "common/boards.h"
#include "game/position_text.h"

namespace morvane {
namespace {

// Cells fill indexes 0 to 48, a space sits at 49 and the side to move at 50, 51 characters in all;
// the bad cases below edit the text by these indexes.
const std::string kInitialRed = "r.....b...................................b.....r r";

TEST(PositionText, ParsesAndFormatsTheInitialPosition) {
  std::string error;
  const auto position = ParsePosition(kInitialRed, error);
  // ASSERT rather than EXPECT, since the lines after it dereference the result, which is empty
  // when parsing fails.
  ASSERT_TRUE(position) << error;
  EXPECT_EQ(position->board, test::InitialBoard());
  EXPECT_EQ(position->side, kRed);
  EXPECT_EQ(FormatPosition(*position), kInitialRed);
}

TEST(PositionText, RoundTripsRandomPositions) {
  SeededRandom rng(5);
  for (int round = 0; round < 50; ++round) {
    // Even rounds give blue the move and odd ones red, so both side letters make the round trip.
    const Position position{test::RandomBoard(rng, round * 2), round % 2 ? kRed : kBlue};
    std::string error;
    const auto parsed = ParsePosition(FormatPosition(position), error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->board, position.board);
    EXPECT_EQ(parsed->side, position.side);
  }
}

struct BadCase {
  const char* name;
  std::string text;
  // A fragment the message must contain; the rest of its wording may change without failing the
  // test.
  const char* errorPart;
};

TEST(PositionText, RejectsBadTextWithOneLineSayingWhy) {
  std::string tooShort = kInitialRed.substr(1);
  std::string badCell = kInitialRed;
  badCell[10] = 'x';
  std::string controlCell = kInitialRed;
  // The message must spell this byte as the four characters \x0A, because echoing it raw would
  // break the one-line rule checked below.
  controlCell[3] = '\n';
  // replace() rather than [] past the short-string buffer, which GCC 16 takes for an overflow.
  std::string noSpace = kInitialRed;
  // The length stays 51, so only the separator is wrong here.
  noSpace.replace(49, 1, 1, '-');
  std::string badSide = kInitialRed;
  badSide.replace(50, 1, 1, 'R');
  std::string newlineSide = kInitialRed;
  newlineSide[50] = '\n';
  const BadCase cases[] = {
      {"empty", "", "51 characters"},
      {"one short", tooShort, "got 50"},
      {"one long", kInitialRed + "r", "got 52"},
      {"cells only", kInitialRed.substr(0, 49), "got 49"},
      {"another character", badCell, "cell 10"},
      {"a control character", controlCell, "cell 3 has '\\x0A'"},
      {"no space", noSpace, "space"},
      {"upper-case side", badSide, "side"},
      {"newline as side", newlineSide, "side"},
  };
  for (const BadCase& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePosition(c.text, error)) << c.name;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace morvane
