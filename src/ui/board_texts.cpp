/*
 * Builds the sentences told about the board's cells, its moves, the score and the menus. The
 * functions keep no state: short pieces such as Side, Name and Scores are joined into longer news
 * by AfterMove, AfterLastMove, GameOver and State. NewsOfMove compares the boards before and after
 * a move and picks which of these to use.
 */
#include "board_texts.h"

#include <QStringList>

#include "game/game_state.h"
#include "game/rules.h"

namespace morvane {

namespace {

QString Name(int cell) {
  return QString::fromStdString(CellName(cell));
}

}  // namespace

// Any value but kRed reads as Blue, so a caller rules out kEmpty first, as Cell does.
QString BoardTexts::Side(std::uint8_t side) {
  return side == kRed ? tr("Red") : tr("Blue");
}

QString BoardTexts::Cell(int cell, std::uint8_t value, bool selected) {
  const QString content = value == kEmpty ? tr("empty") : Side(value);
  if (selected)
    return tr("%1, %2, selected", "the selected piece's cell and its side")
        .arg(Name(cell), content);
  return tr("%1, %2", "a cell's name and what it holds").arg(Name(cell), content);
}

QString BoardTexts::Click(HoverActionCode action, bool onSelected) {
  switch (action) {
    case haSelect:
      return onSelected ? tr("drop the selection") : tr("select");
    case haClone:
      return tr("clone here");
    case haJump:
      return tr("jump here");
    default:
      return tr("no move");
  }
}

QString BoardTexts::AfterMove(const std::optional<MoveSummary>& move, std::uint8_t turn) {
  const QString next = tr("%1 to move.").arg(Side(turn));
  // Without a summary of the move, only whose turn it is can be told.
  if (!move) return next;
  return Move(*move) + ' ' + next;
}

QString BoardTexts::AfterLastMove(const std::optional<MoveSummary>& move, int red, int blue) {
  const QString over = GameOver(red, blue);
  if (!move) return over;
  return Move(*move) + ' ' + over;
}

// `from` tells the two kinds apart: kNoCell means a clone, which empties no cell, while a jump
// names both its cells.
QString BoardTexts::Move(const MoveSummary& move) {
  const QString mover = Side(move.mover);
  const QString to = Name(move.to);
  const int n = move.turned;
  QString done;
  // Whole sentences, so that each language can order its words; one piece has its own.
  if (move.from == kNoCell) {
    // tr fills %n itself from its third argument and picks the plural form by it; arg then fills
    // the numbered places. With `n` at 3 the text ends "turned 3 pieces."; at 0 the clause is left
    // out.
    done = n == 0   ? tr("%1 cloned to %2.").arg(mover, to)
           : n == 1 ? tr("%1 cloned to %2 and turned 1 piece.").arg(mover, to)
                    : tr("%1 cloned to %2 and turned %n pieces.", "", n).arg(mover, to);
  } else {
    const QString from = Name(move.from);
    done = n == 0 ? tr("%1 jumped from %2 to %3.").arg(mover, from, to)
           : n == 1
               ? tr("%1 jumped from %2 to %3 and turned 1 piece.").arg(mover, from, to)
               : tr("%1 jumped from %2 to %3 and turned %n pieces.", "", n).arg(mover, from, to);
  }
  return done;
}

QString BoardTexts::NewGame(std::uint8_t turn) {
  return tr("New game. %1 to move.").arg(Side(turn));
}

QString BoardTexts::Scores(int red, int blue) {
  return tr("Red %1, Blue %2.", "the pieces of each side").arg(red).arg(blue);
}

QString BoardTexts::GameOver(int red, int blue) {
  return tr("Game over.") + ' ' + Scores(red, blue);
}

QString BoardTexts::Unselected() {
  return tr("unselected");
}

QString BoardTexts::WaitForComputer() {
  return tr("The computer is moving: wait for its move.");
}

QString BoardTexts::WaitForMove() {
  return tr("A move is being shown: wait for its end.");
}

QString BoardTexts::Score(std::uint8_t side, int count) {
  return tr("%1: %2", "a side and its pieces").arg(Side(side)).arg(count);
}

// An empty `turn` stands for a finished game and an empty `level` for two players; `level` counts
// from 0 and is spoken from 1. With no moves, Red to move, 2 pieces each and level 0, the result
// is "New game. Red to move. Red 2, Blue 2. Level 1."
QString BoardTexts::State(const std::optional<MoveSummary>& older,
                          const std::optional<MoveSummary>& newer, std::optional<std::uint8_t> turn,
                          int red, int blue, std::optional<int> level) {
  QStringList parts;
  for (const std::optional<MoveSummary>& move : {older, newer})
    if (move) parts << Move(*move);
  if (parts.isEmpty()) parts << tr("New game.");
  parts << (turn ? tr("%1 to move.").arg(Side(*turn)) : tr("Game over."));
  parts << Scores(red, blue);
  parts << (level ? tr("Level %1.").arg(*level + 1) : tr("Two players."));
  return parts.join(' ');
}

QString BoardTexts::Checked(const QString& item, bool checked) {
  return checked ? tr("%1 checked.", "a menu item chosen").arg(item)
                 : tr("%1 not checked.", "a menu item chosen").arg(item);
}

QString BoardTexts::MenuReached(const QString& menu) {
  return tr("%1 menu.", "a menu opened from the one beside it").arg(menu);
}

MoveNews NewsOfMove(const BoardCells& before, const BoardCells& after, std::uint8_t turn,
                    bool answerDue) {
  const std::optional<MoveSummary> move = SummarizeMove(before, after);
  const PieceCounts counts = CountPieces(after);
  // Judged before `answerDue`: a stuck side gives no answer, so the ending and its score must be
  // spoken now.
  if (!SideCanMove(after, turn)) {
    const QString last = BoardTexts::AfterLastMove(move, counts.red, counts.blue);
    return {last, last};
  }
  const QString description = BoardTexts::AfterMove(move, turn);
  // `move` is tested as well, because an empty one must not be dereferenced; the turn and the
  // score are then spoken even with an answer due.
  if (answerDue && move) return {description, BoardTexts::Move(*move)};
  return {description, description + ' ' + BoardTexts::Scores(counts.red, counts.blue)};
}

}  // namespace morvane
