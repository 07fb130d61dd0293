// What a search hands back to its caller.
#pragma once

#include <cstdint>

namespace morvane {

struct SearchOutcome {
  std::int8_t FromCell = 0;  // kNoCell for a clone
  std::int8_t ToCell = 0;
  std::int8_t SearchScore = 0;
  std::uint64_t Nodes = 0;
  bool Aborted = false;  // the move means nothing then
};

}  // namespace morvane
