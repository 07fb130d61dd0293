// What the end of a game says: the classic "Game over!", the winner and the score when the
// player asked to be shown them, and why a game does not enter the champions table.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace morvane {

// Why a game against the computer is not ranked; nothing when it is.
struct Unranked {
  bool tookBack = false;
  bool hinted = false;
  bool Any() const { return tookBack || hinted; }
};

class EndTexts {
  Q_DECLARE_TR_FUNCTIONS(EndTexts)

 public:
  // "Red wins 32 to 17.", "Blue wins 30 to 19.", "A draw, 24 to 24.": the winner's count first.
  static QString Result(int red, int blue);
  // The sentence of a game that does not enter the champions table; empty for one that ranks.
  static QString NotRanked(Unranked why);
  // The message box's text: "Game over!", then the result when it is to be shown, then on a line
  // of its own the not-ranked sentence. With neither, exactly the classic message.
  static QString Message(int red, int blue, bool showResult, Unranked why);
};

}  // namespace morvane
