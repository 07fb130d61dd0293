// The search the game plays with: the same move and value as the plain search for every position
// and level, found by alpha-beta over bitboards with a transposition table.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "game/board.h"
#include "search/bitboard.h"
#include "search/move_picker.h"
#include "search/search_outcome.h"
#include "search/transposition_table.h"

namespace morvane {

class FastSearch {
 public:
  // Only nodes three plies or more above the leaves are kept: at Level 6 a search stores at most
  // about 14 thousand, and 2 MiB (131072 entries) gives the same tree as a table with room for
  // all on every position measured.
  static constexpr std::size_t kDefaultTableBytes = std::size_t{2} << 20;

  explicit FastSearch(const std::atomic<std::uint8_t>& abortSearch,
                      std::size_t tableBytes = kDefaultTableBytes);

  // `level` 0 to 6. FromCell and ToCell start as given and keep those values when the side has
  // no move.
  SearchOutcome Run(const BoardCells& board, int side, int level, std::int8_t fromCell = 0,
                    std::int8_t toCell = 0);

  // What a node inside the tree hands back for `side` to move on `board` with `remaining` plies
  // below it (0 to 6), searched with the window (alpha, beta), -128 <= alpha < beta <= 128: the
  // node's value when that lies inside the window, else a bound on the far side of it; kNothing
  // exactly when the value is kNothing. The tests hold it against the plain search's value.
  int NodeValue(const BoardCells& board, int side, int remaining, int alpha, int beta);

 private:
  struct MoveResult {
    int value;
    bool exact;  // whatever the window
  };

  // Fail-soft alpha-beta: the value when it lies inside (alpha, beta), else a bound on the far
  // side of the window; kNothing exactly when the value is kNothing. `remaining` 2 or more.
  MORVANE_POPCNT_CLONES int Node(Bitboard own, Bitboard opp, int remaining, int alpha, int beta);

  // The same for a node one ply above the leaves.
  MORVANE_POPCNT_CLONES int Frontier(Bitboard own, Bitboard opp, int alpha, int beta);

  // What a move of a node with `remaining` plies below it is worth to its mover, searched with
  // the mover's window (alpha, beta).
  [[gnu::always_inline]] inline int ValueOfMove(Bitboard own, Bitboard opp, Candidate move,
                                                int remaining, int alpha, int beta);

  // What a move of a frontier node is worth, its leaf valued in place; or only a bound, when the
  // least that the other side's best reply gains keeps the move at or below `floor`.
  [[gnu::always_inline]] inline int FrontierMoveValue(Bitboard own, Bitboard opp, Candidate move,
                                                      int newDiff, int floor);

  // The value of a root move for the window (alpha, beta), as Node gives it.
  MORVANE_POPCNT_CLONES MoveResult RootMoveValue(Bitboard own, Bitboard opp, Candidate move,
                                                 int remaining, int alpha, int beta);

  // Each search starts from nothing, so that what it visits depends on its position alone.
  void StartAfresh();

  // NodeValue's node, by its kind.
  MORVANE_POPCNT_CLONES int InnerNode(Bitboard own, Bitboard opp, int remaining, int alpha,
                                      int beta);

  MORVANE_POPCNT_CLONES SearchOutcome SearchRoot(Bitboard own, Bitboard opp, int level,
                                                 SearchOutcome outcome);

  const std::atomic<std::uint8_t>& abortSearch_;
  TranspositionTable table_;
  std::array<Candidate, kMaxMoves> rootMoves_{};
  // The last move that cut a node above the leaves off: the next such node tries it first,
  // where it is a move. Each search starts it at the clone into cell 0, so that a search's tree
  // depends on its position alone.
  Candidate frontierKiller_{kNoCell, 0};
  std::uint64_t nodes_ = 0;
  bool aborted_ = false;
};

}  // namespace morvane
