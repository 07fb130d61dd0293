// What the end of a game says, in the source language.
#include "champions/end_texts.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// A final score and the exact sentence expected for it.
struct ResultCase {
  int red;
  int blue;
  const char* text;
};

TEST(EndTexts, TheWinnerAndTheScoreWinnersCountFirst) {
  // 19 to 30 must read "Blue wins 30 to 19.": the numbers swap when blue wins.
  const ResultCase cases[] = {
      {32, 17, "Red wins 32 to 17."}, {19, 30, "Blue wins 30 to 19."},
      {24, 24, "A draw, 24 to 24."},  {0, 5, "Blue wins 5 to 0."},
      {49, 0, "Red wins 49 to 0."},
  };
  for (const ResultCase& c : cases)
    EXPECT_EQ(EndTexts::Result(c.red, c.blue).toStdString(), c.text) << c.red << " " << c.blue;
}

// In the cases below, the first flag of why stands for a move taken back and the second for a hint
// shown.
struct MessageCase {
  bool showResult;
  Unranked why;
  const char* text;
};

TEST(EndTexts, TheMessageIsTheClassicOneUnlessAskedOrUnranked) {
  // The score is always 32 to 17, and it appears only where showResult is true; the reasons come
  // on a second line either way.
  const MessageCase cases[] = {
      {false, {}, "Game over!"},
      {true, {}, "Game over! Red wins 32 to 17."},
      {false, {true, false}, "Game over!\nA move was taken back: this game is not ranked."},
      {false, {false, true}, "Game over!\nA hint was shown: this game is not ranked."},
      {true,
       {true, true},
       "Game over! Red wins 32 to 17.\nA move was taken back and a hint was shown: this game is "
       "not ranked."},
  };
  for (const MessageCase& c : cases)
    EXPECT_EQ(EndTexts::Message(32, 17, c.showResult, c.why).toStdString(), c.text);
}

TEST(EndTexts, ARankedGameHasNoSentence) {
  EXPECT_TRUE(EndTexts::NotRanked({}).isEmpty());
  EXPECT_FALSE(Unranked{}.Any());
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_TRUE((Unranked{true, false}.Any()));
  EXPECT_TRUE((Unranked{false, true}.Any()));
}

}  // namespace
}  // namespace morvane
