// What assistive technology is told of the board: the cells whose content changed, the board's
// new description after a move or a new game and the news a screen reader speaks of them, a cell
// selected or no longer selected, the keyboard cursor's cell taking the focus, and the game's
// state when the player asks for it.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "game/game_state.h"
#include "game/move_summary.h"
#include "game/moves.h"
#include "turn_phase.h"

namespace morvane {

class BoardView;
class SpokenNews;

class BoardAnnouncements : public QObject {
 public:
  BoardAnnouncements(BoardView& board, const GameState& state, SpokenNews& news);

  // The cells that changed since the last call, and the board's new description.
  void Announce(const QString& description);
  // "Red cloned to b1 ...": the move read from the board before and after. While the computer's
  // answer is due the news is the move alone.
  void AnnounceMove(bool answerDue);
  void AnnounceNewGame();
  // A turn taken back or put back: the board as it now stands, each side's last move up to it,
  // and `spoken` for a reader.
  void AnnounceRestored(const QString& spoken, const std::optional<MoveSummary>& older,
                        const std::optional<MoveSummary>& newer);
  // The hint found: "Hint: clone to b2."
  void AnnounceHint(const Move& move);
  // Why Undo, Redo or Hint could not act.
  void AnnounceRefusal(const QString& why);
  // The player selected `cell` or dropped the selection. Made with the pointer, Escape or Return
  // it is news: a reader, whose focus is on the keyboard cursor's cell, speaks that cell's own
  // change of state after Space alone.
  void AnnouncePlayerSelection(int cell, InputFrom from);
  // A key that cannot act while the computer moves, or while a move is shown.
  void AnnounceWait(bool computerToMove);
  // A cell selected or no longer selected since the last call.
  void AnnounceSelection();
  // The keyboard cursor's cell, while the board has the focus.
  void AnnounceFocus();
  // Each side's last move, whose turn it is, the score and the level (nothing with two players):
  // all a player who missed the news needs, spoken at once.
  void AnnounceState(std::optional<int> level);

 private:
  BoardView& board_;
  const GameState& state_;
  SpokenNews& news_;
  BoardCells announced_{};  // what assistive technology was last told
  int announcedSelection_ = kNoCell;
  // The last move of each side since the new game, the older first.
  std::optional<MoveSummary> olderMove_;
  std::optional<MoveSummary> newerMove_;
};

}  // namespace morvane
