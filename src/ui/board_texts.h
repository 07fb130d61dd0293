// What the board says to assistive technology: cell names, what a click would do, the news of
// a move. Every text goes through the translations.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

#include "game/game_state.h"
#include "game/move_summary.h"

namespace morvane {

class BoardTexts {
  Q_DECLARE_TR_FUNCTIONS(BoardTexts)

 public:
  static QString Side(std::uint8_t side);
  // "c3, Red", "c3, Blue", "c3, empty"; the selected piece "c3, Red, selected".
  static QString Cell(int cell, std::uint8_t value, bool selected = false);
  // "select", "clone here", "jump here" or "no move"; on the selected piece "drop the selection".
  static QString Click(HoverActionCode action, bool onSelected = false);
  // "Blue jumped from e2 to c3 and turned 3 pieces. Red to move."
  static QString AfterMove(const std::optional<MoveSummary>& move, std::uint8_t turn);
  // The same news when the side to move is stuck: "... Game over. Red 30, Blue 19."
  static QString AfterLastMove(const std::optional<MoveSummary>& move, int red, int blue);
  static QString NewGame(std::uint8_t turn);
  // "Red 3, Blue 4.", spoken after each move.
  static QString Scores(int red, int blue);
  // "Game over. Red 30, Blue 19."
  static QString GameOver(int red, int blue);
  // "Red cloned to b1 and turned 1 piece."
  static QString Move(const MoveSummary& move);
  // What the selection's end is spoken as.
  static QString Unselected();
  // Why a key does nothing now.
  static QString WaitForComputer();
  static QString WaitForMove();
  // "Red: 2", for the score labels.
  static QString Score(std::uint8_t side, int count);
  // The game's state asked for: each side's last move, the older first ("New game." before any),
  // whose turn it is or that the game is over, the score, and the level (0 to 6) or that two
  // people play: "Red cloned to b1. Blue jumped from e2 to c3 and turned 3 pieces. Red to move.
  // Red 3, Blue 4. Level 1."
  static QString State(const std::optional<MoveSummary>& older,
                       const std::optional<MoveSummary>& newer, std::optional<std::uint8_t> turn,
                       int red, int blue, std::optional<int> level);
  // "Quick play (no animated) checked.", for a checkable menu item chosen.
  static QString Checked(const QString& item, bool checked);
  // A menu of the bar opened by Left or Right from the one before: "Level menu."
  static QString MenuReached(const QString& menu);
};

// What a finished move tells: the board's description, and the news a screen reader speaks.
// While the computer's answer is due the news is the move alone: the answer follows within a
// second or two with whose turn it is and the score, and a reader speaks it next.
struct MoveNews {
  QString description;
  QString spoken;
};
MoveNews NewsOfMove(const BoardCells& before, const BoardCells& after, std::uint8_t turn,
                    bool answerDue);

}  // namespace morvane
