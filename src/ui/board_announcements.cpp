/*
 * Compares the game's state with what was last told, sends accessibility events for the
 * differences and hands sentences to SpokenNews. The calls belong after the state has changed,
 * since the new position is read from it. announced_ starts as the board at construction, so the
 * first position raises no events, and Announce brings it up to date. The last move of each side
 * is kept beside it for AnnounceState.
 */
#include "board_announcements.h"

#include <QAccessible>
#include <QApplication>

#include "aid_texts.h"
#include "board_texts.h"
#include "board_view.h"
#include "game/rules.h"
#include "spoken_news.h"

namespace morvane {

BoardAnnouncements::BoardAnnouncements(BoardView& board, const GameState& state, SpokenNews& news)
    : board_(board), state_(state), news_(news), announced_(state.Board) {
  connect(&board, &BoardView::KeyCellMoved, this, &BoardAnnouncements::AnnounceFocus);
  // The window's own focus event for the board comes after the board's; the cell's comes last.
  connect(&board, &BoardView::FocusEntered, this, &BoardAnnouncements::AnnounceFocus,
          Qt::QueuedConnection);
}

// A menu item that opens a dialog gives the board the keys back as the menu closes, just before
// the dialog shows: the board's queued news would then be read before the dialog's name.
void BoardAnnouncements::AnnounceFocus() {
  if (!board_.hasFocus() || QApplication::activeModalWidget()) return;
  QAccessibleEvent event(&board_, QAccessible::Focus);
  // The cell's number is the index that BoardAccessible::child takes, so the event concerns the
  // cell and not the whole board.
  event.setChild(board_.KeyCell());
  QAccessible::updateAccessibility(&event);
}

void BoardAnnouncements::AnnounceSelection() {
  if (state_.Selected == announcedSelection_) return;
  QAccessible::State selected;
  // The event says which state changed, not its new value, so the same one serves the cell left
  // and the cell entered.
  selected.selected = true;
  // The old cell comes first: from 8 to 10, cell 8 gets SelectionRemove and then 10 gets
  // SelectionAdd. Where either is no cell, the range check skips it.
  for (int cell : {announcedSelection_, int(state_.Selected)}) {
    if (cell < 0 || cell >= kCells) continue;
    QAccessibleStateChangeEvent event(&board_, selected);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
    // Qt's AT-SPI bridge tells a reader of the cell's new state from these, not from the above.
    QAccessibleEvent change(&board_, cell == state_.Selected ? QAccessible::SelectionAdd
                                                             : QAccessible::SelectionRemove);
    change.setChild(cell);
    QAccessible::updateAccessibility(&change);
    // The selected piece's name says so.
    QAccessibleEvent renamed(&board_, QAccessible::NameChanged);
    renamed.setChild(cell);
    QAccessible::updateAccessibility(&renamed);
  }
  announcedSelection_ = state_.Selected;
}

void BoardAnnouncements::Announce(const QString& description) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (state_.Board[cell] == announced_[cell]) continue;
    QAccessibleEvent event(&board_, QAccessible::NameChanged);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
  }
  // Copied only after the loop has compared the cells; a second call on the same board then sends
  // no cell events.
  announced_ = state_.Board;
  board_.setAccessibleDescription(description);
}

void BoardAnnouncements::AnnounceMove(bool answerDue) {
  if (const std::optional<MoveSummary> move = SummarizeMove(announced_, state_.Board)) {
    // Keeps one move for each side even if a side moves twice running: Red's a, then Blue's b and
    // c, leave a as the older and c as the newer.
    if (newerMove_ && newerMove_->mover != move->mover) olderMove_ = newerMove_;
    newerMove_ = move;
  }
  // Must come before Announce, which overwrites announced_ and with it the position before the
  // move.
  const MoveNews news = NewsOfMove(announced_, state_.Board, state_.Turn, answerDue);
  Announce(news.description);
  news_.Say(news.spoken);
}

void BoardAnnouncements::AnnounceNewGame() {
  // Moves of the finished game must not turn up in a later AnnounceState.
  olderMove_.reset();
  newerMove_.reset();
  const QString text = BoardTexts::NewGame(state_.Turn);
  Announce(text);
  news_.Say(text);
}

void BoardAnnouncements::AnnounceRestored(const QString& spoken,
                                          const std::optional<MoveSummary>& older,
                                          const std::optional<MoveSummary>& newer) {
  // The caller supplies both moves, because the step from the announced board to a restored one is
  // not read as a move. Later moves and AnnounceState carry on from these.
  olderMove_ = older;
  newerMove_ = newer;
  Announce(BoardTexts::AfterMove(newer, state_.Turn));
  news_.Say(spoken);
}

void BoardAnnouncements::AnnounceHint(const Move& move) {
  news_.Say(AidTexts::Hint(move));
}

void BoardAnnouncements::AnnounceRefusal(const QString& why) {
  news_.Say(why);
}

void BoardAnnouncements::AnnounceState(std::optional<int> level) {
  const PieceCounts counts = CountPieces(state_.Board);
  // Stays empty when the side to move has no move, as at the end of a game, so that State is not
  // given a turn nobody can take.
  std::optional<std::uint8_t> turn;
  if (SideCanMove(state_.Board, state_.Turn)) turn = state_.Turn;
  news_.Say(BoardTexts::State(olderMove_, newerMove_, turn, counts.red, counts.blue, level));
}

void BoardAnnouncements::AnnouncePlayerSelection(int cell, InputFrom from) {
  if (from == InputFrom::SpaceKey) return;
  news_.Say(cell == kNoCell ? BoardTexts::Unselected()
                            : BoardTexts::Cell(cell, state_.Board[cell], true));
}

void BoardAnnouncements::AnnounceWait(bool computerToMove) {
  news_.Say(computerToMove ? BoardTexts::WaitForComputer() : BoardTexts::WaitForMove());
}

}  // namespace morvane
