// What the aids say, on the screen and to a screen reader. Every text goes through the
// translations.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "game/moves.h"

namespace morvane {

class AidTexts {
  Q_DECLARE_TR_FUNCTIONS(AidTexts)

 public:
  // "Hint: clone to b2.", "Hint: jump from a1 to c3."
  static QString Hint(const Move& move);
  static QString NothingToUndo();
  static QString NothingToRedo();
  // Why Hint does nothing at the end of a game.
  static QString NoHintGameOver();
  // After a turn taken back or put back: that, whose turn it is and the score.
  static QString Undone(std::uint8_t turn, int red, int blue);
  static QString Redone(std::uint8_t turn, int red, int blue);
  // The question before a game under way is given up.
  static QString NewGameCaption();
  static QString NewGameQuestion();
  // The final position stays: how the next game starts.
  static QString NextGame();
};

}  // namespace morvane
