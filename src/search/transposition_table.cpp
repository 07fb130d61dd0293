#include "search/transposition_table.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace morvane {

namespace {

// ownWord: own | move << 49 | generation bits 0-4 << 59
// oppWord: opp | (value + 128) << 49 | bound << 57 | remaining << 59 | generation bits 5-6 << 62
// move: 0 for none, else 1 + 17 * to + (0 for a clone, else 1 + the source's place among the
// cells at distance 2 from `to`).
constexpr int kMoveShift = 49;
constexpr int kLowGenerationShift = 59;
constexpr int kValueShift = 49;
constexpr int kBoundShift = 57;
constexpr int kRemainingShift = 59;
constexpr int kHighGenerationShift = 62;
constexpr std::uint64_t kGenerations = 128;  // 0 marks an empty entry
constexpr std::uint64_t kOwnKeyMask = kAllCells | 31ull << kLowGenerationShift;
constexpr std::uint64_t kOppKeyMask = kAllCells | 3ull << kHighGenerationShift;

std::uint64_t OwnKey(Bitboard own, std::uint64_t generation) {
  return own | (generation & 31) << kLowGenerationShift;
}
std::uint64_t OppKey(Bitboard opp, std::uint64_t generation) {
  return opp | (generation >> 5) << kHighGenerationShift;
}

std::uint64_t EncodeMove(int from, int to) {
  if (to == kNoCell) return 0;
  const int code = from == kNoCell ? 0 : 1 + PopCount(kRing2[to] & (Bit(from) - 1));
  return static_cast<std::uint64_t>(1 + 17 * to + code);
}

void DecodeMove(int move, int& from, int& to) {
  if (move == 0) {
    from = to = kNoCell;
    return;
  }
  to = (move - 1) / 17;
  int code = (move - 1) % 17;
  from = kNoCell;
  if (code == 0) return;
  Bitboard ring = kRing2[to];
  while (--code > 0) ring = WithoutLowest(ring);
  from = LowestCell(ring);
}

}  // namespace

// Pages straight from the system come zeroed, and only those the search writes to are ever
// touched: a table made at start costs no time and no memory until it is used.
TranspositionTable::TranspositionTable(std::size_t bytes) {
  std::size_t count = 1;
  while (count * 2 * sizeof(Bucket) <= bytes) count *= 2;
  const std::size_t size = count * sizeof(Bucket);
  void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  buckets_ = std::unique_ptr<Bucket[], Unmap>(static_cast<Bucket*>(pages), Unmap{size});
  mask_ = count - 1;
  generation_ = 1;
}

void TranspositionTable::Unmap::operator()(Bucket* buckets) const {
  munmap(buckets, bytes);
}

void TranspositionTable::Clear() {
  // Entries of other generations count as empty; only a wrap-around needs the real clearing.
  if (++generation_ == kGenerations) {
    std::memset(buckets_.get(), 0, (mask_ + 1) * sizeof(Bucket));
    generation_ = 1;
  }
}

TableHit TranspositionTable::Probe(Bitboard own, Bitboard opp) const {
  const Bucket& bucket = BucketOf(own, opp);
  const std::uint64_t ownKey = OwnKey(own, generation_);
  const std::uint64_t oppKey = OppKey(opp, generation_);
  for (const Entry& e : bucket.entries) {
    if ((e.ownWord & kOwnKeyMask) != ownKey || (e.oppWord & kOppKeyMask) != oppKey) continue;
    TableHit hit;
    hit.found = true;
    DecodeMove(static_cast<int>(e.ownWord >> kMoveShift & 1023), hit.from, hit.to);
    hit.value = static_cast<int>(e.oppWord >> kValueShift & 255) - 128;
    hit.bound = static_cast<Bound>(e.oppWord >> kBoundShift & 3);
    hit.remaining = static_cast<int>(e.oppWord >> kRemainingShift & 7);
    return hit;
  }
  return {};
}

void TranspositionTable::Store(Bitboard own, Bitboard opp, int remaining, Bound bound, int value,
                               int from, int to) {
  Bucket& bucket = buckets_[Hash(own, opp) & mask_];
  const std::uint64_t ownKey = OwnKey(own, generation_);
  const std::uint64_t oppKey = OppKey(opp, generation_);
  // The same position, else a stale or empty entry, else the one with least depth below it.
  Entry* slot = nullptr;
  int slotRemaining = 8;
  for (Entry& e : bucket.entries) {
    const bool current = (e.ownWord & ~kAllCells & kOwnKeyMask) == (ownKey & ~kAllCells) &&
                         (e.oppWord & ~kAllCells & kOppKeyMask) == (oppKey & ~kAllCells);
    if (current && (e.ownWord & kAllCells) == own && (e.oppWord & kAllCells) == opp) {
      slot = &e;
      break;
    }
    const int entryRemaining = current ? static_cast<int>(e.oppWord >> kRemainingShift & 7) : -1;
    if (entryRemaining < slotRemaining) {
      slot = &e;
      slotRemaining = entryRemaining;
    }
  }
  slot->ownWord = ownKey | EncodeMove(from, to) << kMoveShift;
  slot->oppWord = oppKey | static_cast<std::uint64_t>(value + 128) << kValueShift |
                  static_cast<std::uint64_t>(bound) << kBoundShift |
                  static_cast<std::uint64_t>(remaining) << kRemainingShift;
}

}  // namespace morvane
