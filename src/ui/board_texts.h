// What the board says to assistive technology: cell names, what a click would do, the news of
// a move. Every text goes through the translations.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

#include "game/move_summary.h"

namespace morvane {

class BoardTexts {
  Q_DECLARE_TR_FUNCTIONS(BoardTexts)

 public:
  static QString Side(std::uint8_t side);
  // "c3, Red", "c3, Blue", "c3, empty".
  static QString Cell(int cell, std::uint8_t value);
  // "select", "clone here", "jump here" or "no move".
  static QString Click(std::uint8_t action);
  // "Blue jumped from e2 to c3 and turned 3 pieces. Red to move."
  static QString AfterMove(const std::optional<MoveSummary>& move, std::uint8_t turn);
  static QString NewGame(std::uint8_t turn);
  // "Red: 2", for the score labels.
  static QString Score(std::uint8_t side, int count);
};

}  // namespace morvane
