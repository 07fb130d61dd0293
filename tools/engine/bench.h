// The fixed benchmark: the fast search on a built-in suite at every level, the plain search where
// it finishes in reasonable time, and a node signature that is the same on every run.
#pragma once

#include <ostream>

namespace morvane {

int RunBench(std::ostream& out);

}  // namespace morvane
