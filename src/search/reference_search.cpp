#include "search/reference_search.h"

#include "game/rules.h"
#include "search/score_rules.h"

namespace morvane::reference {

SearchOutcome Search::Run(const BoardCells& board, int side, int level, std::int8_t fromCell,
                          std::int8_t toCell) {
  int own = 0;
  int opp = 0;
  for (int i = 0; i < kCells; ++i) {
    SearchBoard[i] = board[i];
    if (board[i] == side) {
      ++own;
    } else if (board[i] != kEmpty) {
      ++opp;
    }
  }
  Level = static_cast<std::uint8_t>(level);
  SearchDepth = 0;
  FromCell = fromCell;
  ToCell = toCell;
  Nodes = 0;
  const bool completed = SearchMove(side, own - opp, opp);
  return {FromCell, ToCell, SearchScore, Nodes, !completed};
}

// The candidates of one destination: the clone first, where one is possible, then the jumps,
// their sources in scan order. Sixteen cells lie two apart from a cell.
struct Candidates {
  int source[17];
  int gain[17];
  int count = 0;
};

bool Search::SearchMove(int side, int diff, int oppCount) {
  ++Nodes;
  const int other = OtherSide(side);
  int best = kNothing;
  // Becomes 0 for the rest of the node after a move that takes the other side's last pieces.
  int remaining = Level - SearchDepth;
  // The root keeps its first candidate whatever its value, so that it always has a move.
  bool recorded = false;

  for (int t = 0; t < kCells; ++t) {
    if (SearchBoard[t] != kEmpty) continue;
    if (AbortSearch.load(std::memory_order_relaxed)) return false;

    // The part common to every candidate of t: its window saved, the captures made, t taken.
    const Window window = Window3x3(t);
    std::uint8_t saved[9];
    int savedCount = 0;
    int captured = 0;
    bool clonePossible = false;
    for (int r = window.firstRow; r <= window.lastRow; ++r) {
      for (int c = window.firstCol; c <= window.lastCol; ++c) {
        std::uint8_t& cell = SearchBoard[CellIndex(r, c)];
        saved[savedCount++] = cell;
        if (cell == other) {
          cell = static_cast<std::uint8_t>(side);
          ++captured;
        } else if (cell == side) {
          clonePossible = true;
        }
      }
    }
    SearchBoard[t] = static_cast<std::uint8_t>(side);

    Candidates candidates;
    if (clonePossible) {
      candidates.source[candidates.count] = kNoCell;
      candidates.gain[candidates.count++] = 2 * captured + 1;
    }
    const Window reach = Window5x5(t);
    for (int r = reach.firstRow; r <= reach.lastRow; ++r) {
      for (int c = reach.firstCol; c <= reach.lastCol; ++c) {
        const int s = CellIndex(r, c);
        if (Distance(s, t) != 2 || SearchBoard[s] != side) continue;
        candidates.source[candidates.count] = s;
        candidates.gain[candidates.count++] = 2 * captured;
      }
    }

    bool aborted = false;
    for (int k = 0; k < candidates.count; ++k) {
      const int source = candidates.source[k];
      const int newDiff = diff + candidates.gain[k];
      const int oppLeft = oppCount - captured;
      int value;
      bool lastOfT = false;
      if (remaining == 0) {
        // A leaf: the first candidate of t is its best, the clone being one above any jump.
        value = newDiff;
        lastOfT = true;
      } else if (oppLeft == 0) {
        // The other side is gone: this value stands against all before it, and the rest of the
        // node is judged as at a leaf.
        remaining = 0;
        best = newDiff;
        if (SearchDepth == 0) {
          Record(source, t);
          recorded = true;
        }
        break;
      } else {
        if (source != kNoCell) SearchBoard[source] = kEmpty;
        ++SearchDepth;
        const bool completed = SearchMove(other, -newDiff, newDiff + oppLeft);
        --SearchDepth;
        if (source != kNoCell) SearchBoard[source] = static_cast<std::uint8_t>(side);
        if (!completed) {
          aborted = true;
          break;
        }
        value = MoveValue(-SearchScore, oppLeft);
      }
      if (value > best || (SearchDepth == 0 && !recorded)) {
        if (value > best) best = value;
        if (SearchDepth == 0) {
          Record(source, t);
          recorded = true;
        }
      }
      if (lastOfT) break;
    }

    // t is empty again and the captured pieces have their old colour.
    int k = 0;
    for (int r = window.firstRow; r <= window.lastRow; ++r)
      for (int c = window.firstCol; c <= window.lastCol; ++c)
        SearchBoard[CellIndex(r, c)] = saved[k++];
    if (aborted) return false;
  }
  SearchScore = static_cast<std::int8_t>(-best);
  return true;
}

void Search::Record(int source, int to) {
  FromCell = static_cast<std::int8_t>(source);
  ToCell = static_cast<std::int8_t>(to);
}

}  // namespace morvane::reference
