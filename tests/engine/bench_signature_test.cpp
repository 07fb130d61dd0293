// The bench signature is the fast search's node count over the bench suite: any change to what the
// search visits shows here, also one that keeps every move and score.
#include <gtest/gtest.h>

#include <atomic>

#include "bench_suite.h"
#include "search/fast_search.h"

namespace morvane {
namespace {

// Change it only with a change of the search, and say why in the commit.
constexpr std::uint64_t kBenchSignature = 5651446;

TEST(BenchSignature, StaysAsTheSearchLastSetIt) {
  std::atomic<std::uint8_t> abort{0};
  FastSearch search(abort);
  EXPECT_EQ(BenchSignature(search), kBenchSignature);
}

}  // namespace
}  // namespace morvane
