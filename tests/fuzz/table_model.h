// A second, deliberately naive reading of the champions table format, written from the format's
// description and not from the code under test, so the fuzz target can check one against the other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane::fuzz {

struct ModelRecord {
  std::string name;
  int red = 0;
  int blue = 0;
  int level = 0;
};

// Whole records from the start, at most ten; a record cut short or a name without its zero ends it.
std::vector<ModelRecord> ModelWalk(const std::vector<std::uint8_t>& plain);

// Higher level, or the same level and a strictly greater red / (blue + 1) by cross-multiplication.
bool ModelOutranks(int red, int blue, int level, const ModelRecord& record);

std::vector<std::uint8_t> ModelEncode(const std::vector<ModelRecord>& records);

std::vector<std::uint8_t> ModelScramble(std::vector<std::uint8_t> plain, std::uint8_t key);

}  // namespace morvane::fuzz
