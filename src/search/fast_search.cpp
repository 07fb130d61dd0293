#include "search/fast_search.h"

#include <algorithm>

#include "search/node_values.h"
#include "search/score_rules.h"

namespace morvane {

namespace {

// Values lie in -127..126, so these windows never cut anything off.
constexpr int kBelowAll = kNothing - 1;
constexpr int kAboveAll = kStuckScore;
constexpr int kFirstTableRemaining = 3;

struct Child {
  Bitboard own;  // the side that moves next
  Bitboard opp;
  int oppLeft;  // pieces that the mover's opponent keeps
};

inline Child AfterMove(Bitboard own, Bitboard opp, int from, int to) {
  const Bitboard captured = kAdjacent[to] & opp;
  Bitboard grown = own | Bit(to) | captured;
  if (from != kNoCell) grown ^= Bit(from);
  const Bitboard shrunk = opp ^ captured;
  return {shrunk, grown, PopCount(shrunk)};
}

// The least that the best move of a side that can move gains (2 per piece turned, 1 more for a
// clone): 1 where it can clone, which a clone next to nothing gains; else 4, as it then has a
// jump that turns two pieces. Why: take a jump of it from p into e. A cell next to both is taken,
// or p could clone into it, and not the side's own, or it could clone into e: so it is the other
// side's. Straight or a knight's move apart, p and e have two or three such cells. Diagonally
// two apart they have one, b; take the cell x next to e that is two from p, in b's row. The
// side's own, x would let it clone into e; the other side's, the jump into e turns b and x;
// empty, the jump into x turns the two cells next to both p and x, as above.
constexpr int ReplyGainsAtLeast(bool canClone) {
  return canClone ? 1 : 4;
}
constexpr int kLeastReplyGain = ReplyGainsAtLeast(true);

// Whether a move into a cell of the board is a legal move of `own`.
inline bool IsMoveOf(Candidate move, Bitboard own, Bitboard empty) {
  return (empty >> move.to & 1) &&
         (move.from == kNoCell ? (kAdjacent[move.to] & own) != 0 : (own >> move.from & 1) != 0);
}

// The first candidate of a destination in scan order: the clone, else the lowest jump source.
inline int FirstSource(Bitboard own, Bitboard near, int to) {
  return (near & Bit(to)) ? kNoCell : LowestCell(kRing2[to] & own);
}

}  // namespace

FastSearch::FastSearch(const std::atomic<std::uint8_t>& abortSearch, std::size_t tableBytes)
    : abortSearch_(abortSearch), table_(tableBytes) {}

void FastSearch::StartAfresh() {
  nodes_ = 0;
  aborted_ = false;
  frontierKiller_ = {kNoCell, 0};
  table_.Clear();
}

SearchOutcome FastSearch::Run(const BoardCells& board, int side, int level, std::int8_t fromCell,
                              std::int8_t toCell) {
  StartAfresh();
  const PositionBits bits = ToBits(board, side);
  SearchOutcome outcome{fromCell, toCell, kStuckScore, 0, false};
  outcome = SearchRoot(bits.own, bits.opp, level, outcome);
  outcome.Nodes = nodes_;
  return outcome;
}

int FastSearch::NodeValue(const BoardCells& board, int side, int remaining, int alpha, int beta) {
  StartAfresh();
  const PositionBits bits = ToBits(board, side);
  return InnerNode(bits.own, bits.opp, remaining, alpha, beta);
}

int FastSearch::InnerNode(Bitboard own, Bitboard opp, int remaining, int alpha, int beta) {
  if (remaining == 0) {
    ++nodes_;
    return LeafValue(own, opp);
  }
  return remaining == 1 ? Frontier(own, opp, alpha, beta) : Node(own, opp, remaining, alpha, beta);
}

SearchOutcome FastSearch::SearchRoot(Bitboard own, Bitboard opp, int level, SearchOutcome outcome) {
  ++nodes_;
  const Bitboard empty = kAllCells & ~(own | opp);
  if (empty != 0 && abortSearch_.load(std::memory_order_relaxed)) {
    outcome.Aborted = true;
    return outcome;
  }
  const Bitboard near = Dilate(own) & empty;
  const Bitboard dests = Reach(own) & empty;
  if (dests == 0) return outcome;
  const int diff = PopCount(own) - PopCount(opp);

  // No plies below, or a move that takes the last pieces: the best single move from the first
  // such destination on, the earliest destination among equals.
  const Bitboard takesAll = level > 0 ? TakesAll(opp, dests) : 0;
  if (level == 0 || takesAll) {
    int best = kNothing - 1;
    for (Bitboard d = takesAll ? FromLowest(dests, takesAll) : dests; d; d = WithoutLowest(d)) {
      const int to = LowestCell(d);
      const int gain = 2 * PopCount(kAdjacent[to] & opp) + static_cast<int>(near >> to & 1);
      if (diff + gain > best) {
        best = diff + gain;
        outcome.FromCell = static_cast<std::int8_t>(FirstSource(own, near, to));
        outcome.ToCell = static_cast<std::int8_t>(to);
      }
    }
    outcome.SearchScore = static_cast<std::int8_t>(-best);
    return outcome;
  }

  int count = 0;
  for (Bitboard d = dests; d; d = WithoutLowest(d)) {
    const int to = LowestCell(d);
    if (near & Bit(to)) rootMoves_[count++] = {kNoCell, to};
    for (Bitboard s = kRing2[to] & own; s; s = WithoutLowest(s))
      rootMoves_[count++] = {LowestCell(s), to};
  }

  // Moves are tried best-first from the shallower search, but ties still go to the earlier move
  // in scan order: an earlier move needs only to equal the best, a later one must beat it.
  std::array<int, kMaxMoves> order;
  for (int i = 0; i < count; ++i) order[i] = i;
  int bestIndex = -1;
  int bestValue = kNothing;
  for (int depth = 1; depth <= level; ++depth) {
    bestIndex = -1;
    for (int k = 0; k < count; ++k) {
      const int j = order[k];
      const int alpha = bestIndex < 0 ? kBelowAll : j < bestIndex ? bestValue - 1 : bestValue;
      // After the first move a null window shows whether a move gets above alpha at all; only
      // then is its value searched for.
      int value;
      if (bestIndex < 0) {
        value = RootMoveValue(own, opp, rootMoves_[j], depth - 1, alpha, kAboveAll).value;
      } else {
        const MoveResult probe =
            RootMoveValue(own, opp, rootMoves_[j], depth - 1, alpha, alpha + 1);
        value = probe.value;
        if (value > alpha && !probe.exact && !aborted_)
          value = RootMoveValue(own, opp, rootMoves_[j], depth - 1, alpha, kAboveAll).value;
      }
      if (aborted_) {
        outcome.Aborted = true;
        return outcome;
      }
      if (value > alpha) {
        bestIndex = j;
        bestValue = value;
      }
    }
    const auto at = std::find(order.begin(), order.begin() + count, bestIndex);
    std::rotate(order.begin(), at, at + 1);
  }
  outcome.FromCell = static_cast<std::int8_t>(rootMoves_[bestIndex].from);
  outcome.ToCell = static_cast<std::int8_t>(rootMoves_[bestIndex].to);
  outcome.SearchScore = static_cast<std::int8_t>(-bestValue);
  return outcome;
}

FastSearch::MoveResult FastSearch::RootMoveValue(Bitboard own, Bitboard opp, Candidate move,
                                                 int remaining, int alpha, int beta) {
  const Child child = AfterMove(own, opp, move.from, move.to);
  int after;
  if (remaining == 0) {
    ++nodes_;
    after = LeafValue(child.own, child.opp);
  } else if (remaining == 1) {
    after = Frontier(child.own, child.opp, -beta, -alpha);
  } else {
    after = Node(child.own, child.opp, remaining, -beta, -alpha);
  }
  // A leaf's value and "nothing found" do not depend on the window.
  return {MoveValue(after, child.oppLeft), remaining == 0 || after == kNothing};
}

int FastSearch::Node(Bitboard own, Bitboard opp, int remaining, int alpha, int beta) {
  ++nodes_;
  if (remaining >= kFirstTableRemaining) table_.Prefetch(own, opp);
  if (abortSearch_.load(std::memory_order_relaxed)) {
    aborted_ = true;
    return 0;
  }
  const Bitboard empty = kAllCells & ~(own | opp);
  const Bitboard near = Dilate(own) & empty;
  const Bitboard dests = Reach(own) & empty;
  if (dests == 0) return kNothing;
  const Bitboard takesAll = TakesAll(opp, dests);
  if (takesAll) {
    return PopCount(own) - PopCount(opp) + BestGain(opp, FromLowest(dests, takesAll), near);
  }

  // Just above the leaves a node costs less than a look into the table.
  const bool useTable = remaining >= kFirstTableRemaining;
  const TableHit hit = useTable ? table_.Probe(own, opp) : TableHit{};
  if (hit.found && hit.remaining == remaining) {
    if (hit.bound == Bound::kExact) return hit.value;
    if (hit.bound == Bound::kLower && hit.value >= beta) return hit.value;
    if (hit.bound == Bound::kUpper && hit.value <= alpha) return hit.value;
  }

  // The table's move first, as it is the likeliest to cut the node off; then the others in the
  // picker's order.
  int best = kNothing;
  Candidate bestMove = kNoMove;
  const Candidate hint{hit.from, hit.to};
  if (hint.to != kNoCell) {
    const int value = ValueOfMove(own, opp, hint, remaining, std::max(alpha, best), beta);
    if (aborted_) return 0;
    if (value > best) {
      best = value;
      bestMove = hint;
    }
  }
  if (best < beta) {
    MovePicker moves(own, opp, dests, near, hint);
    for (PickedMove move; moves.Next(move);) {
      const int value = ValueOfMove(own, opp, move, remaining, std::max(alpha, best), beta);
      if (aborted_) return 0;
      if (value > best) {
        best = value;
        bestMove = move;
        if (best >= beta) break;
      }
    }
  }

  const Bound bound = best >= beta ? Bound::kLower : best <= alpha ? Bound::kUpper : Bound::kExact;
  if (useTable) table_.Store(own, opp, remaining, bound, best, bestMove.from, bestMove.to);
  return best;
}

int FastSearch::ValueOfMove(Bitboard own, Bitboard opp, Candidate move, int remaining, int alpha,
                            int beta) {
  const Child child = AfterMove(own, opp, move.from, move.to);
  const int after = remaining == 2 ? Frontier(child.own, child.opp, -beta, -alpha)
                                   : Node(child.own, child.opp, remaining - 1, -beta, -alpha);
  return MoveValue(after, child.oppLeft);
}

int FastSearch::Frontier(Bitboard own, Bitboard opp, int alpha, int beta) {
  ++nodes_;
  if (abortSearch_.load(std::memory_order_relaxed)) {
    aborted_ = true;
    return 0;
  }
  const Bitboard empty = kAllCells & ~(own | opp);
  const int oppCount = PopCount(opp);
  const int diff = PopCount(own) - oppCount;
  // A move takes all the other side's pieces only where they are no more than a move turns;
  // otherwise the destinations wait until the killer below has failed to cut the node off.
  Bitboard dests = 0;  // until it is reached for
  if (oppCount <= kMostTurned) {
    dests = Reach(own) & empty;
    if (dests == 0) return kNothing;
    if (const Bitboard takesAll = TakesAll(opp, dests))
      return diff + BestGain(opp, FromLowest(dests, takesAll), Dilate(own) & empty);
  }

  // The killer first, where it is a move here: siblings are often refuted by the same reply.
  int best = kNothing;
  const Candidate killer = IsMoveOf(frontierKiller_, own, empty) ? frontierKiller_ : kNoMove;
  if (killer.to != kNoCell) {
    best = FrontierMoveValue(own, opp, killer, diff + GainOf(killer, opp), std::max(alpha, best));
    if (best >= beta) return best;
  }

  // The rest in falling gain. A move's value is its newDiff less the best gain of the reply,
  // unless no reply is left: at most newDiff - kLeastReplyGain. So once that is no higher than
  // the floor, no later move can get above it either, save one after which the other side might
  // have no move: from that stop on only those are still tried. The killer stands outside that
  // order, so the stop does not start at it.
  if (dests == 0) dests = Reach(own) & empty;
  if (dests == 0) return kNothing;
  MovePicker moves(own, opp, dests, Dilate(own) & empty, killer);
  bool stopped = false;
  Bitboard stillTried = kAllCells;
  for (PickedMove move; moves.Next(move);) {
    const int newDiff = diff + move.gain;
    const int floor = std::max(alpha, best);
    if (!stopped && newDiff - kLeastReplyGain <= floor) {
      stopped = true;
      stillTried = MayLeaveStuck(opp, empty) & dests;
    }
    // A move passed over stands in the node's result by its bound: it is worth more than
    // kNothing, so the result is too.
    if (!(stillTried & Bit(move.to))) {
      best = std::max(best, newDiff - kLeastReplyGain);
      if (!stillTried) break;
      continue;
    }
    const int value = FrontierMoveValue(own, opp, move, newDiff, floor);
    if (value > best) {
      best = value;
      if (best >= beta) {
        frontierKiller_ = move;
        break;
      }
    }
  }
  return best;
}

int FastSearch::FrontierMoveValue(Bitboard own, Bitboard opp, Candidate move, int newDiff,
                                  int floor) {
  const Child child = AfterMove(own, opp, move.from, move.to);
  const Bitboard emptyAfter = kAllCells & ~(child.own | child.opp);
  const Bitboard replyNear = Dilate(child.own);
  const Bitboard replyDests = Dilate(replyNear) & emptyAfter;
  if (!replyDests) {
    ++nodes_;
    return MoveValue(kNothing, child.oppLeft);
  }
  const Bitboard cloneReplies = replyNear & emptyAfter;
  const int bound = newDiff - ReplyGainsAtLeast(cloneReplies != 0);
  if (bound <= floor) return bound;
  ++nodes_;
  return newDiff - BestGain(child.opp, replyDests, cloneReplies);
}

}  // namespace morvane
