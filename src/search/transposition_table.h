// Values of positions already searched, keyed by the full position so that a hit is never wrong.
// A value holds only for the remaining depth it was searched at; the move is a hint at any depth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "search/bitboard.h"

namespace morvane {

enum class Bound : std::uint8_t { kNone = 0, kUpper = 1, kLower = 2, kExact = 3 };

struct TableHit {
  bool found = false;
  Bound bound = Bound::kNone;
  int remaining = 0;
  int value = 0;
  int from = kNoCell;  // the best move found, kNoCell for a clone
  int to = kNoCell;    // kNoCell when there is no move
};

class TranspositionTable {
 public:
  // Rounds the size down to a power of two of buckets (at least one); allocates once, with
  // nothing touched until it is used.
  explicit TranspositionTable(std::size_t bytes);

  // Forgets every entry, in constant time except once in a while.
  void Clear();

  // Starts loading the position's bucket, so that a probe soon after does not wait for it.
  void Prefetch(Bitboard own, Bitboard opp) const { __builtin_prefetch(&BucketOf(own, opp)); }

  TableHit Probe(Bitboard own, Bitboard opp) const;
  void Store(Bitboard own, Bitboard opp, int remaining, Bound bound, int value, int from, int to);

 private:
  // own and opp in the low 49 bits of the two words, the rest packed above them.
  struct Entry {
    std::uint64_t ownWord;
    std::uint64_t oppWord;
  };
  static constexpr int kBucketEntries = 4;
  struct alignas(64) Bucket {
    Entry entries[kBucketEntries];
  };

  static std::uint64_t Hash(Bitboard own, Bitboard opp) {
    std::uint64_t h =
        own * 0x9E3779B97F4A7C15ull ^ (opp + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
  }
  const Bucket& BucketOf(Bitboard own, Bitboard opp) const {
    return buckets_[Hash(own, opp) & mask_];
  }

  struct Unmap {
    std::size_t bytes;
    void operator()(Bucket* buckets) const;
  };

  std::unique_ptr<Bucket[], Unmap> buckets_;
  std::size_t mask_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace morvane
