// Sizes of the slow tests. Sanitizer builds run the same tests on smaller sizes: the environment
// variable MORVANE_TEST_SCALE=N divides each size by N (never below 1); unset, sizes stay.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace morvane::test {

inline int TestScale() {
  const char* text = std::getenv("MORVANE_TEST_SCALE");
  const int scale = text ? std::atoi(text) : 1;
  return std::max(scale, 1);
}

inline int Scaled(int size) {
  return std::max(size / TestScale(), 1);
}

}  // namespace morvane::test
