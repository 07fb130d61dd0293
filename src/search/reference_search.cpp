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

bool Search::SearchMove(int side, int diff, int oppCount) {
  ++Nodes;
  const int other = OtherSide(side);
  int best = kNothing;
  int remaining = Level - SearchDepth;
  bool recordedAny = false;

  auto record = [&](int source, int to) {
    if (SearchDepth != 0) return;
    FromCell = static_cast<std::int8_t>(source);
    ToCell = static_cast<std::int8_t>(to);
    recordedAny = true;
  };

  for (int t = 0; t < kCells; ++t) {
    if (SearchBoard[t] != kEmpty) continue;
    if (AbortSearch.load(std::memory_order_relaxed)) return false;

    // The part common to every candidate of t: its window saved, the captures made.
    const Window w = Window3x3(t);
    std::uint8_t saved[9];
    int savedCount = 0;
    int captured = 0;
    bool clonePossible = false;
    for (int r = w.firstRow; r <= w.lastRow; ++r) {
      for (int c = w.firstCol; c <= w.lastCol; ++c) {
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
    const int gain = 2 * captured;

    auto restoreWindow = [&] {
      int k = 0;
      for (int r = w.firstRow; r <= w.lastRow; ++r)
        for (int c = w.firstCol; c <= w.lastCol; ++c) SearchBoard[CellIndex(r, c)] = saved[k++];
    };

    // Judges one candidate. Returns false to stop with t; sets `aborted` on an abort.
    bool aborted = false;
    auto judge = [&](int source, int candidateGain) -> bool {
      const int newDiff = diff + candidateGain;
      if (remaining == 0) {
        if (newDiff > best || (SearchDepth == 0 && !recordedAny)) {
          if (newDiff > best) best = newDiff;
          record(source, t);
        }
        return false;
      }
      const int oppLeft = oppCount - captured;
      if (oppLeft == 0) {
        remaining = 0;
        best = newDiff;
        record(source, t);
        return false;
      }
      ++SearchDepth;
      const bool completed = SearchMove(other, -newDiff, newDiff + oppLeft);
      --SearchDepth;
      if (!completed) {
        aborted = true;
        return false;
      }
      int value = SearchScore;
      if (value == kStuckScore)
        value = oppLeft >= kStuckNoWinPieces ? kNothing : kStuckScore - oppLeft;
      if (value > best || (SearchDepth == 0 && !recordedAny)) {
        if (value > best) best = value;
        record(source, t);
      }
      return true;
    };

    bool goOn = true;
    if (clonePossible) goOn = judge(kNoCell, gain + 1);
    const Window reach = Window5x5(t);
    for (int r = reach.firstRow; goOn && r <= reach.lastRow; ++r) {
      for (int c = reach.firstCol; goOn && c <= reach.lastCol; ++c) {
        const int s = CellIndex(r, c);
        if (Distance(s, t) != 2 || SearchBoard[s] != side) continue;
        SearchBoard[s] = kEmpty;
        goOn = judge(s, gain);
        SearchBoard[s] = static_cast<std::uint8_t>(side);
      }
    }
    restoreWindow();
    if (aborted) return false;
  }
  SearchScore = static_cast<std::int8_t>(-best);
  return true;
}

}  // namespace morvane::reference
