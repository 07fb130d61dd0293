/*
 * Keeps a game as a list of positions and an index into it. Recording cuts the list after the
 * index and appends, while undo and redo move the index and leave the entries alone.
 */
#include "game_history.h"

namespace morvane {

void GameHistory::Start(const BoardCells& board, int turn) {
  entries_.assign(1, HistoryEntry{board, static_cast<std::uint8_t>(turn), std::nullopt});
  current_ = 0;
  tookBack_ = false;
  hinted_ = false;
}

void GameHistory::Record(const Move& move, const BoardCells& board, int turn) {
  // At index 2 of 5 entries this keeps 0 to 2, so the new one lands at 3, where the increment
  // points.
  entries_.resize(static_cast<std::size_t>(current_) + 1);
  entries_.push_back(HistoryEntry{board, static_cast<std::uint8_t>(turn), move});
  ++current_;
}

std::optional<int> GameHistory::UndoTarget(std::optional<int> person) const {
  if (!person) return current_ > 0 ? std::optional<int>(current_ - 1) : std::nullopt;
  // Blue at index 1 finds only Red's turn at 0, so Red's opening move stays.
  for (int i = current_ - 1; i >= 0; --i)
    if (entries_[i].turn == *person) return i;
  return std::nullopt;
}

std::optional<int> GameHistory::RedoTarget(std::optional<int> person) const {
  const int last = Size() - 1;
  if (current_ >= last) return std::nullopt;
  if (!person) return current_ + 1;
  // The last entry goes untested, being the answer either way.
  for (int i = current_ + 1; i < last; ++i)
    if (entries_[i].turn == *person) return i;
  return last;
}

bool GameHistory::Undo(std::optional<int> person) {
  const std::optional<int> target = UndoTarget(person);
  if (!target) return false;
  current_ = *target;
  // A redo leaves this set; only Start clears it.
  tookBack_ = true;
  return true;
}

bool GameHistory::Redo(std::optional<int> person) {
  const std::optional<int> target = RedoTarget(person);
  if (!target) return false;
  current_ = *target;
  return true;
}

}  // namespace morvane
