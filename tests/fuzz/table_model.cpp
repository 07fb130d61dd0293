/*
 * Decodes, ranks, encodes and scrambles the champions table with plain loops. ModelWalk turns
 * unscrambled bytes into records, and ModelEncode writes records back as name, zero, red, blue,
 * level. ModelScramble makes the stored form from the plain one. The functions share no state.
 */
#include "table_model.h"

namespace morvane::fuzz {

std::vector<ModelRecord> ModelWalk(const std::vector<std::uint8_t>& plain) {
  std::vector<ModelRecord> records;
  std::size_t at = 0;
  while (at < plain.size() && records.size() < 10) {
    ModelRecord record;
    std::size_t i = at;
    while (i < plain.size() && plain[i] != 0) record.name.push_back(static_cast<char>(plain[i++]));
    // i stands on the zero, or at the end if there was none. For 'A', 0, 2, 1, 3 the size is 5 and
    // i is 1, so 4 >= 5 is false and the record is kept; one byte fewer ends the walk.
    if (i + 3 >= plain.size()) break;  // no zero, or fewer than three counts after it
    record.red = static_cast<std::int8_t>(plain[i + 1]);
    record.blue = static_cast<std::int8_t>(plain[i + 2]);
    record.level = static_cast<std::int8_t>(plain[i + 3]);
    records.push_back(record);
    at = i + 4;
  }
  return records;
}

bool ModelOutranks(int red, int blue, int level, const ModelRecord& record) {
  if (level > record.level) return true;
  if (level < record.level) return false;
  // An equal ratio does not outrank: 20 to 9 against a record of 10 to 4 compares 20 * 5 with 10 *
  // 10, and 100 > 100 is false.
  return red * (record.blue + 1) > record.red * (blue + 1);
}

std::vector<std::uint8_t> ModelEncode(const std::vector<ModelRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const ModelRecord& record : records) {
    for (char c : record.name) bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
    bytes.push_back(static_cast<std::uint8_t>(record.red));
    bytes.push_back(static_cast<std::uint8_t>(record.blue));
    bytes.push_back(static_cast<std::uint8_t>(record.level));
  }
  return bytes;
}

std::vector<std::uint8_t> ModelScramble(std::vector<std::uint8_t> plain, std::uint8_t key) {
  // Stored byte i is plain i XOR plain i-1; the first is XORed with the key.
  std::vector<std::uint8_t> stored(plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    stored[i] = plain[i] ^ (i == 0 ? key : plain[i - 1]);
  }
  return stored;
}

}  // namespace morvane::fuzz
