// The plain exhaustive search: the definition of the computer's move. Slow by design; the game
// uses the fast search, which must agree with this one on every position and level.
#pragma once

#include <atomic>
#include <cstdint>

#include "game/board.h"
#include "search/search_outcome.h"

namespace morvane::reference {

class Search {
 public:
  explicit Search(const std::atomic<std::uint8_t>& abortSearch) : AbortSearch(abortSearch) {}

  // Copies `board` into SearchBoard and searches the root for `side`. FromCell and ToCell start
  // as given and keep those values when the side has no move.
  SearchOutcome Run(const BoardCells& board, int side, int level, std::int8_t fromCell = 0,
                    std::int8_t toCell = 0);

  // One node. Returns false when it unwound because AbortSearch was raised.
  bool SearchMove(int side, int diff, int oppCount);

  BoardCells SearchBoard{};
  std::int8_t SearchDepth = 0;
  std::int8_t SearchScore = 0;
  std::int8_t FromCell = 0;
  std::int8_t ToCell = 0;
  std::uint8_t Level = 0;
  std::uint64_t Nodes = 0;

 private:
  // The root's choice so far.
  void Record(int source, int to);

  const std::atomic<std::uint8_t>& AbortSearch;
};

}  // namespace morvane::reference
