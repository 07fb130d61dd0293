// The positions of one game, each with the move that led to it, so that moves can be taken back
// and put back again. A move taken back stays for a redo until a new move is made.
#pragma once

#include <optional>
#include <vector>

#include "board.h"
#include "moves.h"

namespace morvane {

struct HistoryEntry {
  BoardCells board{};
  std::uint8_t turn = kRed;  // the side to move in this position
  // The move that led here, its mover's piece now on its `to`; nothing for the game's first
  // position.
  std::optional<Move> move;
  bool operator==(const HistoryEntry&) const = default;
};

class GameHistory {
 public:
  // A game from `board` with `turn` to move: its one position, nothing to take back.
  void Start(const BoardCells& board, int turn);

  // `move` led to `board` with `turn` to move. Drops what could be redone.
  void Record(const Move& move, const BoardCells& board, int turn);

  const HistoryEntry& Current() const { return entries_[current_]; }
  // 0 is the game's first position; Size() - 1 the last, which may lie past the current one.
  const HistoryEntry& At(int index) const { return entries_[index]; }
  // The move that led to the current position, if any.
  std::optional<Move> LastMove() const { return Current().move; }
  int Size() const { return static_cast<int>(entries_.size()); }
  int CurrentIndex() const { return current_; }

  // A turn back: with `person` given (play against the computer), to the last earlier position
  // where that side is to move, so the computer's answer goes with the move before it; without,
  // one move. Nothing when there is no such position.
  std::optional<int> UndoTarget(std::optional<int> person) const;
  // A turn forward: to the next position where `person` is to move, or the last position when no
  // later one has that side to move (the game ended after the person's move); one move without.
  std::optional<int> RedoTarget(std::optional<int> person) const;

  // Step to a target from above. True when it was one.
  bool Undo(std::optional<int> person);
  bool Redo(std::optional<int> person);

  // Whether a move of this game was ever taken back, and whether a hint was shown.
  bool TookBack() const { return tookBack_; }
  bool Hinted() const { return hinted_; }
  void NoteHint() { hinted_ = true; }

 private:
  std::vector<HistoryEntry> entries_{HistoryEntry{}};
  int current_ = 0;
  bool tookBack_ = false;
  bool hinted_ = false;
};

}  // namespace morvane
