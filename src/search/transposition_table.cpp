#include "search/transposition_table.h"

#include <cstring>

namespace morvane {

namespace {

// ownWord: own | to << 49 | (from + 1) << 55 | generation << 61
// oppWord: opp | (value + 128) << 49 | bound << 57 | remaining << 59
constexpr int kToShift = 49;
constexpr int kFromShift = 55;
constexpr int kGenerationShift = 61;
constexpr std::uint64_t kGenerations = 8;  // 0 marks an empty entry
constexpr int kValueShift = 49;
constexpr int kBoundShift = 57;
constexpr int kRemainingShift = 59;
constexpr int kNoMoveField = 63;

std::uint64_t Hash(Bitboard own, Bitboard opp) {
  std::uint64_t h =
      own * 0x9E3779B97F4A7C15ull ^ (opp + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 31;
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 33);
}

}  // namespace

TranspositionTable::TranspositionTable(std::size_t bytes) {
  std::size_t count = 1;
  while (count * 2 * sizeof(Bucket) <= bytes) count *= 2;
  buckets_ = std::make_unique<Bucket[]>(count);
  mask_ = count - 1;
  std::memset(buckets_.get(), 0, count * sizeof(Bucket));
  generation_ = 1;
}

void TranspositionTable::Clear() {
  if (++generation_ == kGenerations) {
    std::memset(buckets_.get(), 0, (mask_ + 1) * sizeof(Bucket));
    generation_ = 1;
  }
}

const TranspositionTable::Bucket& TranspositionTable::BucketOf(Bitboard own, Bitboard opp) const {
  return buckets_[Hash(own, opp) & mask_];
}

TableHit TranspositionTable::Probe(Bitboard own, Bitboard opp) const {
  const Bucket& bucket = BucketOf(own, opp);
  const std::uint64_t ownKey = own | generation_ << kGenerationShift;
  for (const Entry& e : bucket.entries) {
    if ((e.ownWord & (kAllCells | 7ull << kGenerationShift)) != ownKey) continue;
    if ((e.oppWord & kAllCells) != opp) continue;
    TableHit hit;
    hit.found = true;
    const int to = static_cast<int>(e.ownWord >> kToShift & 63);
    hit.to = to == kNoMoveField ? kNoCell : to;
    hit.from = static_cast<int>(e.ownWord >> kFromShift & 63) - 1;
    hit.value = static_cast<int>(e.oppWord >> kValueShift & 255) - 128;
    hit.bound = static_cast<Bound>(e.oppWord >> kBoundShift & 3);
    hit.remaining = static_cast<int>(e.oppWord >> kRemainingShift & 7);
    return hit;
  }
  return {};
}

void TranspositionTable::Store(Bitboard own, Bitboard opp, int remaining, Bound bound, int value,
                               int from, int to) {
  Bucket& bucket = const_cast<Bucket&>(BucketOf(own, opp));
  const std::uint64_t ownKey = own | generation_ << kGenerationShift;
  // The same position, else a stale or empty entry, else the one with least depth below it.
  Entry* slot = nullptr;
  int slotRemaining = 8;
  for (Entry& e : bucket.entries) {
    const std::uint64_t gen = e.ownWord >> kGenerationShift;
    if (gen == generation_ && (e.ownWord & kAllCells) == own && (e.oppWord & kAllCells) == opp) {
      slot = &e;
      break;
    }
    const int entryRemaining =
        gen != generation_ ? -1 : static_cast<int>(e.oppWord >> kRemainingShift & 7);
    if (entryRemaining < slotRemaining) {
      slot = &e;
      slotRemaining = entryRemaining;
    }
  }
  const std::uint64_t toField = to == kNoCell ? kNoMoveField : static_cast<std::uint64_t>(to);
  slot->ownWord = ownKey | toField << kToShift | static_cast<std::uint64_t>(from + 1) << kFromShift;
  slot->oppWord = opp | static_cast<std::uint64_t>(value + 128) << kValueShift |
                  static_cast<std::uint64_t>(bound) << kBoundShift |
                  static_cast<std::uint64_t>(remaining) << kRemainingShift;
}

}  // namespace morvane
