/*
 * Builds the closing message from sentences, each optional part bringing its own separator: a
 * space before the result, a newline before the reason.
 */
#include "end_texts.h"

#include "game_over.h"

namespace morvane {

QString EndTexts::Result(int red, int blue) {
  if (red > blue) return tr("Red wins %1 to %2.").arg(red).arg(blue);
  if (blue > red) return tr("Blue wins %1 to %2.").arg(blue).arg(red);
  return tr("A draw, %1 to %2.").arg(red).arg(blue);
}

QString EndTexts::NotRanked(Unranked why) {
  // Both reasons together must be tested first, or the single test for a move taken back would
  // match and the hint would go unmentioned.
  if (why.tookBack && why.hinted)
    return tr("A move was taken back and a hint was shown: this game is not ranked.");
  if (why.tookBack) return tr("A move was taken back: this game is not ranked.");
  if (why.hinted) return tr("A hint was shown: this game is not ranked.");
  return {};
}

QString EndTexts::Message(int red, int blue, bool showResult, Unranked why) {
  QString text = GameOverText();
  if (showResult) text += QLatin1Char(' ') + Result(red, blue);
  if (why.Any()) text += QLatin1Char('\n') + NotRanked(why);
  return text;
}

}  // namespace morvane
