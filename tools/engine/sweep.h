// A long differential run, by hand: the fast search against the plain one on seeded positions.
#pragma once

#include <cstdint>
#include <ostream>

namespace morvane {

int RunSweep(std::uint64_t firstSeed, int count, std::ostream& out);

}  // namespace morvane
