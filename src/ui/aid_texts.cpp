/*
 * Builds the aids' sentences from translated patterns and keeps no state. Undone and Redone share
 * WithPosition, so both go on from what happened to the turn and the score in the same way.
 */
#include "aid_texts.h"

#include "board_texts.h"
#include "game/move_summary.h"

namespace morvane {

namespace {

QString Name(int cell) {
  return QString::fromStdString(CellName(cell));
}

// What changed, then the position as it now stands.
QString WithPosition(const QString& change, std::uint8_t turn, int red, int blue) {
  // AfterMove gets no move, only the turn: `change` has already said what happened.
  return change + ' ' + BoardTexts::AfterMove(std::nullopt, turn) + ' ' +
         BoardTexts::Scores(red, blue);
}

}  // namespace

QString AidTexts::Hint(const Move& move) {
  // A clone has no cell it came from, so this test must precede the jump's text, which would ask
  // for the name of kNoCell.
  if (move.from == kNoCell) return tr("Hint: clone to %1.").arg(Name(move.to));
  return tr("Hint: jump from %1 to %2.").arg(Name(move.from), Name(move.to));
}

QString AidTexts::NothingToUndo() {
  return tr("Nothing to take back.");
}

QString AidTexts::NothingToRedo() {
  return tr("Nothing to put back.");
}

QString AidTexts::NoHintGameOver() {
  return tr("The game is over: no hint.");
}

QString AidTexts::Undone(std::uint8_t turn, int red, int blue) {
  return WithPosition(tr("Turn taken back."), turn, red, blue);
}

QString AidTexts::Redone(std::uint8_t turn, int red, int blue) {
  return WithPosition(tr("Turn put back."), turn, red, blue);
}

QString AidTexts::NewGameCaption() {
  return tr("New game");
}

QString AidTexts::NewGameQuestion() {
  return tr("Give up the game under way and start a new one?");
}

QString AidTexts::NextGame() {
  return tr("Click the board or press Space for the next game.");
}

}  // namespace morvane
